#pragma once
// The programs' strings are Windows-1252 bytes; the toolkit's are Unicode.

#include "platform/core/cstring.h"

#include <QString>

QString QStringFromCp1252(const CString& text);
CString Cp1252FromQString(const QString& text);
// The characters of a text that the conversion above cannot keep (they would
// become "?"), each once, in the order they first come.
QString CharactersOutsideCp1252(const QString& text);
// A control text with its mnemonic marks ("&&" stays one "&").
QString StripMnemonic(const QString& text);
