#include "platform/core/paths.h"

#include "platform/core/file.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace vyx {

namespace {

// The entry of `folder` named `name` without regard to case, or `name`.
std::string MatchEntry(const fs::path& folder, const std::string& name) {
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator(folder.empty() ? fs::path(".") : folder, error)) {
        std::string candidate = entry.path().filename().string();
        if (CString(candidate).CompareNoCase(name.c_str()) == 0)
            return candidate;
    }
    return name;
}

char FoldAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

bool WildcardMatch(const char* pattern, const char* text) {
    // Iterative match with backtracking on the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*text) {
        char p = *pattern;
        if (p == '*') {
            star = pattern++;
            resume = text;
        } else if (p == '?' || (p && FoldAscii(p) == FoldAscii(*text))) {
            ++pattern;
            ++text;
        } else if (star) {
            pattern = star + 1;
            text = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

} // namespace

fs::path NativePath(const CString& path) {
    std::string text = Utf8FromCp1252(path.str());
    std::replace(text.begin(), text.end(), '\\', '/');
    fs::path asWritten(text);
    std::error_code error;
    if (text.empty() || fs::exists(asWritten, error))
        return asWritten;

    // Resolve component by component without regard to case, as long as the
    // folders found so far exist.
    fs::path resolved = asWritten.root_path();
    for (const auto& component : asWritten.relative_path()) {
        std::string name = component.string();
        if (name.empty() || name == "." || name == "..") {
            resolved /= component;
            continue;
        }
        fs::path exact = resolved / component;
        if (fs::exists(exact, error) ||
            !fs::is_directory(resolved.empty() ? fs::path(".") : resolved, error))
            resolved = exact;
        else
            resolved /= MatchEntry(resolved, name);
    }
    return resolved;
}

CString ProgramPath(const fs::path& native) {
    return Cp1252FromUtf8(native.string());
}

CString BaseName(const CString& name) {
    int cut =
        std::max(name.ReverseFind('\\'), std::max(name.ReverseFind('/'), name.ReverseFind(':')));
    CString base = name.Mid(cut + 1);
    if (base == "." || base == "..")
        return CString();
    return base;
}

bool FileExists(const CString& path) {
    std::error_code error;
    return fs::is_regular_file(NativePath(path), error);
}

bool FolderExists(const CString& path) {
    std::error_code error;
    return fs::is_directory(NativePath(path), error);
}

bool CreateFolder(const CString& path) {
    std::error_code error;
    fs::path native = NativePath(path);
    fs::create_directory(native, error);
    return fs::is_directory(native, error);
}

bool DeleteFile(const CString& path) {
    std::error_code error;
    fs::path native = NativePath(path);
    return fs::is_regular_file(native, error) && fs::remove(native, error);
}

bool CopyFile(const CString& from, const CString& to, bool failIfExists) {
    std::error_code error;
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(NativePath(from), NativePath(to), options, error) && !error;
}

bool MoveFile(const CString& from, const CString& to) {
    std::error_code error;
    fs::rename(NativePath(from), NativePath(to), error);
    return !error;
}

std::int64_t FileSize(const CString& path) {
    std::error_code error;
    auto size = fs::file_size(NativePath(path), error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

std::vector<CString> ListFiles(const CString& folder, const CString& pattern) {
    std::vector<CString> names;
    std::error_code error;
    std::string wanted = Utf8FromCp1252(pattern.str());
    for (const auto& entry : fs::directory_iterator(NativePath(folder), error)) {
        if (!entry.is_regular_file(error))
            continue;
        std::string name = entry.path().filename().string();
        if (WildcardMatch(wanted.c_str(), name.c_str()))
            names.push_back(Cp1252FromUtf8(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SaveFileAtomically(const CString& path,
                        const std::function<bool(const CString& tempPath)>& write) {
    fs::path target = NativePath(path);
    static std::mt19937 names{std::random_device{}()};
    fs::path temp = target;
    temp += ".tmp" + std::to_string(names() % 1000000);
    CString tempPath = ProgramPath(temp);
    bool written = false;
    try {
        written = write(tempPath);
    } catch (...) {
        written = false;
    }
    std::error_code error;
    if (written) {
        fs::rename(temp, target, error);
        if (!error)
            return true;
    }
    fs::remove(temp, error);
    return false;
}

bool ReadWholeFile(const CString& path, std::vector<BYTE>& bytes) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace vyx
