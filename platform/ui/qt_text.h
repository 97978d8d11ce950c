#pragma once
// The programs' strings are Windows-1252 bytes; the toolkit's are Unicode.

#include "platform/core/cstring.h"

#include <QString>

QString QStringFromCp1252(const CString& text);
CString Cp1252FromQString(const QString& text);
// The characters of a text that the conversion above cannot keep (they would
// become "?"), each once, in the order they first come.
QString CharactersOutsideCp1252(const QString& text);
// A path as the toolkit's file functions take it (the system's name; one
// that is not UTF-8 is beyond the toolkit's strings), and a file name the
// toolkit gives (a file dialog's choice) as the programs write paths.
QString ToolkitFileName(const CString& path);
CString ProgramPathOfToolkitName(const QString& name);
// A control text with its mnemonic marks ("&&" stays one "&").
QString StripMnemonic(const QString& text);

// Texts from users and files are shown as they stand, as the system's own
// controls show them; the toolkit reads some of them as markup.
namespace vyx {
// A text as a window title: the toolkit takes "[*]" in a title for the place
// of its modified mark and drops it, and shows a doubled one as itself.
QString ToolkitWindowTitle(const QString& title);
// What the toolkit shows of such a title, for windows that paint their own.
QString ShownWindowTitle(const QString& toolkitTitle);
// A text as a tool tip: the toolkit guesses rich text in a tip, so a text
// that looks like markup goes as rich text that shows it literally.
QString ToolkitToolTip(const QString& text);
} // namespace vyx
