#pragma once
// Fields over a path. A path is not typed text: an edit that holds one keeps
// the path the program gave it, in the programs' form (every byte of the
// system's name, ProgramFormOfSystemName), for as long as the user leaves
// its text as it was shown; it shows the path as the user reads it, and
// reads a text the user typed as a name of this system, so a path may hold
// any character (Cyrillic, CJK) and is never refused as typed text is.

#include "platform/core/cstring.h"

#include <QByteArray>
#include <QString>

class CWnd;

namespace vyx {

// Makes `field` (an edit) a field over a path from now on: its window text
// (SetWindowText, GetWindowText, the data exchange) is that path. The data
// exchange of a path, DDX_Path, makes its field one.
void MakePathField(CWnd* field);
bool IsPathField(const CWnd* field);

namespace detail {
// The path a path field holds: `given`, the path the program last set, while
// the field shows `shown`, the text it showed for it; else `shown` as the
// user typed it, a name of this system.
CString PathInField(const QByteArray& given, const QString& shown);
} // namespace detail

} // namespace vyx
