#include "platform/core/file_path.h"

#include "platform/core/paths.h"

#include <algorithm>

namespace vyx {

FilePath FilePath::OfSystem(const std::filesystem::path& native) {
    return FilePath(ProgramPath(native));
}

FilePath FilePath::FromProgramForm(const CString& path) {
    return FilePath(path);
}

FilePath FilePath::WithSystemName(const CString& name) const {
    // Through the system's bytes and back: a backslash of the name becomes
    // its escape (ProgramFormOfSystemName), never a separator.
    const CString exact = ProgramFormOfSystemName(Utf8FromCp1252(name.str()));
    return FilePath(m_path.IsEmpty() ? exact : WithoutTrailingSeparator(m_path) + "/" + exact);
}

FilePath FilePath::Folder() const {
    return FilePath(ParentFolder(m_path));
}

CString FilePath::Name() const {
    return m_path.Mid(std::max(m_path.ReverseFind('\\'), m_path.ReverseFind('/')) + 1);
}

} // namespace vyx
