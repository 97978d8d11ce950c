#pragma once
// The path at which a file is made, replaced, renamed or removed, with the
// origin of each of its names (paths.h): a name the system gave is used
// exactly, a stored name may be the entry of its folder in another letter
// case, and a file made under it replaces that entry. The functions that
// decide a file's fate take this type rather than a CString, so a caller
// says where its path came from; elsewhere paths stay CStrings.
//
// It holds the path in the programs' form, whose separators carry each
// name's origin ("\\" before a stored name, "/" or nothing before the
// system's): no file format changes, and a path goes on to messages as it
// was. What is built here has each separator chosen by the kind of the name
// it joins; FromProgramForm takes the separators a caller wrote.

#include "platform/core/cstring.h"

#include <filesystem>

namespace vyx {

class FilePath {
public:
    FilePath() = default;

    // A path the system gave: every name used exactly.
    static FilePath OfSystem(const std::filesystem::path& native);
    // A path in the programs' form as a caller holds it: each name of the
    // kind the separator before it says. Where the caller joined a name to a
    // folder by hand, its separator decides (architecture.md, "Paths").
    static FilePath FromProgramForm(const CString& path);

    // This folder with a name the system gave (a file dialog's, an
    // argument's, a listing's), used exactly: a backslash in it is its own.
    FilePath WithSystemName(const CString& name) const;

    // The folder this path lies in, as it was written.
    FilePath Folder() const;
    // The last name, in the programs' form.
    CString Name() const;

    const CString& ProgramForm() const { return m_path; }
    bool IsEmpty() const { return m_path.IsEmpty(); }
    bool operator==(const FilePath&) const = default;

private:
    explicit FilePath(CString path) : m_path(std::move(path)) {}
    CString m_path;
};

} // namespace vyx
