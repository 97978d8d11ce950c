#pragma once
// The programs' strings are Windows-1252 bytes; the toolkit's are Unicode.

#include "platform/core/cstring.h"

#include <QString>

QString QStringFromCp1252(const CString& text);
CString Cp1252FromQString(const QString& text);
// A control text with its mnemonic marks ("&&" stays one "&").
QString StripMnemonic(const QString& text);
