#include "platform/core/profile.h"

#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {
// The first line of a profile this version writes: its lines are the
// system's bytes, UTF-8 for the texts and every name as it is on disk
// (ProgramFormOfSystemName), a backslash one of a name (kBackslashMark),
// the separator "/".
// A profile without it was written by an earlier version, by the set-up of
// one, or by hand: a line that is UTF-8 is read so, any other is the
// programs' Windows-1252 as earlier versions wrote it, and a backslash is the
// separator of Windows-era paths (paths.h).
constexpr std::string_view kSystemBytesMark = "; encoding=UTF-8";
// The second line of a profile this version writes: a backslash is a
// character of a name. Earlier versions wrote the first line alone, some
// of them with backslashes as the separators of Windows-era paths
// ("/home/u/Install\\Map\\Saved\\Keep.map", written when a map link was
// followed), others as a character of a name; such a value is read as it
// names a file or folder that is there (EarlierMarkedValue).
constexpr std::string_view kBackslashMark = "; separator=/";

std::string_view WithoutLineEnd(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// A value a line cannot hold as it stands (a name may hold any byte but NUL:
// a line break, blanks at either end that reading trims, a quote at its
// start) goes in quotes, with a backslash before a quote and a backslash and
// "n" and "r" for the line breaks; every other value as it stands, as
// earlier versions wrote and read it.
bool NeedsQuotes(std::string_view value) {
    constexpr std::string_view kBlanks = " \t\v\f";
    return !value.empty() &&
           (value.find_first_of("\r\n") != std::string_view::npos || value.front() == '"' ||
            kBlanks.find(value.front()) != std::string_view::npos ||
            kBlanks.find(value.back()) != std::string_view::npos);
}

std::string Quoted(std::string_view value) {
    std::string out = "\"";
    for (const char ch : value) {
        switch (ch) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        default:
            out += ch;
        }
    }
    return out + '"';
}

// The value of a quoted one (its quotes included), back as it was.
std::string Unquoted(std::string_view quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char ch = quoted[i];
        if (ch == '\\' && i + 2 < quoted.size()) {
            ch = quoted[++i];
            ch = ch == 'n' ? '\n' : ch == 'r' ? '\r' : ch;
        }
        out += ch;
    }
    return out;
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// Text of a profile line in the programs' form. A profile of an earlier
// version keeps its backslashes as the Windows-era separators they were.
CString ProgramFormOfLine(std::string_view text, bool systemBytes, bool utf8) {
    if (systemBytes)
        return ProgramFormOfSystemName(text);
    if (!utf8)
        return CString(std::string(text));
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t separator = std::min(text.find('\\', from), text.size());
        out += ProgramFormOfSystemName(text.substr(from, separator - from)).str();
        if (separator == text.size())
            return CString(std::move(out));
        out += '\\';
        from = separator + 1;
    }
}

// A value of a profile with the first line but not the second: its
// backslashes are a name's own where the value so read names something
// there, else the separators of Windows-era paths.
CString EarlierMarkedValue(std::string_view text) {
    CString asName = ProgramFormOfSystemName(text);
    if (text.find('\\') == std::string_view::npos || vyx::PathExists(asName))
        return asName;
    return ProgramFormOfLine(text, false, true);
}

// A value as this version writes it, in the system's bytes: a Windows-era
// path (one with a "\\", paths.h) as this system spells it on disk.
std::string SystemBytesOfValue(const CString& value) {
    return Utf8FromCp1252((value.Find('\\') >= 0 ? vyx::DisplayPath(value) : value).str());
}
} // namespace

CString CProfile::ProfileFolder() {
    if (const char* dir = std::getenv("VYX_PROFILE_DIR"); dir && *dir)
        return ProgramFormOfSystemName(dir);
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return ProgramFormOfSystemName(base + "/VYX");
}

CProfile::CProfile(const CString& programName) {
    m_path = ProfileFolder() + "/" + programName + ".ini";
    Load();
}

CProfile CProfile::AtPath(const CString& path) {
    CProfile profile;
    profile.m_path = path;
    profile.Load();
    return profile;
}

void CProfile::Load() {
    m_sections.clear();
    std::ifstream in(vyx::NativePath(m_path), std::ios::binary);
    std::string raw;
    bool systemBytes = false;
    bool backslashInNames = false;
    for (int line = 1; std::getline(in, raw); ++line) {
        if (line == 1 && WithoutLineEnd(raw) == kSystemBytesMark) {
            systemBytes = true;
            continue;
        }
        if (line == 2 && systemBytes && WithoutLineEnd(raw) == kBackslashMark) {
            backslashInNames = true;
            continue;
        }
        const bool utf8 = systemBytes || IsUtf8(raw);
        const auto form = [&](std::string_view text) {
            return ProgramFormOfLine(TrimmedView(text), systemBytes, utf8);
        };
        const std::string_view text = TrimmedView(std::string_view(raw));
        if (text.empty() || text[0] == ';')
            continue;
        if (text[0] == '[') {
            const std::size_t close = std::min(text.find(']'), text.size());
            m_sections.push_back({form(text.substr(1, close - 1)), {}});
            continue;
        }
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || m_sections.empty())
            continue;
        const std::string_view value = TrimmedView(text.substr(equals + 1));
        CString read;
        if (!systemBytes) {
            read = form(value);
        } else {
            const std::string unquoted = IsQuoted(value) ? Unquoted(value) : std::string(value);
            read =
                backslashInNames ? ProgramFormOfSystemName(unquoted) : EarlierMarkedValue(unquoted);
        }
        m_sections.back().entries.push_back({form(text.substr(0, equals)), std::move(read)});
    }
}

bool CProfile::Save() const {
    std::ostringstream out;
    out << kSystemBytesMark << '\n' << kBackslashMark << '\n';
    for (const Section& section : m_sections) {
        out << '[' << Utf8FromCp1252(section.name.str()) << "]\n";
        for (const Entry& entry : section.entries) {
            const std::string value = SystemBytesOfValue(entry.value);
            out << Utf8FromCp1252(entry.name.str()) << '='
                << (NeedsQuotes(value) ? Quoted(value) : value) << '\n';
        }
        out << '\n';
    }
    CString folder = m_path.Left(std::max(m_path.ReverseFind('/'), m_path.ReverseFind('\\')));
    std::error_code error;
    if (!folder.IsEmpty())
        std::filesystem::create_directories(vyx::NativePath(folder), error);
    std::string text = out.str();
    return vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(m_path), [&](CFile& file) {
        file.Write(text.data(), static_cast<UINT>(text.size()));
        return true;
    });
}

const CProfile::Entry* CProfile::FindEntry(const char* section, const char* entry) const {
    for (const Section& s : m_sections) {
        if (s.name.CompareNoCase(section) != 0)
            continue;
        for (const Entry& e : s.entries) {
            if (e.name.CompareNoCase(entry) == 0)
                return &e;
        }
    }
    return nullptr;
}

CString CProfile::GetProfileString(const char* section, const char* entry,
                                   const char* defaultValue) const {
    const Entry* e = FindEntry(section, entry);
    return e ? e->value : CString(defaultValue);
}

int CProfile::GetProfileInt(const char* section, const char* entry, int defaultValue) const {
    const Entry* e = FindEntry(section, entry);
    if (!e)
        return defaultValue;
    // Like the original: the leading digits of the value, 0 when there are none.
    return static_cast<int>(std::strtol(e->value.c_str(), nullptr, 10));
}

bool CProfile::WriteProfileString(const char* section, const char* entry, const char* value) {
    Section* target = nullptr;
    for (Section& s : m_sections) {
        if (s.name.CompareNoCase(section) == 0) {
            target = &s;
            break;
        }
    }
    if (!target) {
        m_sections.push_back({section, {}});
        target = &m_sections.back();
    }
    auto& entries = target->entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.name.CompareNoCase(entry) == 0; });
    if (!value) {
        if (it != entries.end())
            entries.erase(it);
    } else if (it != entries.end()) {
        it->value = value;
    } else {
        entries.push_back({entry, value});
    }
    return Save();
}

bool CProfile::WriteProfileInt(const char* section, const char* entry, int value) {
    CString text;
    text.Format("%d", value);
    return WriteProfileString(section, entry, text);
}

CRecentFileList::CRecentFileList(CProfile& profile, int size, const char* section,
                                 const char* entryFormat)
    : m_profile(profile), m_size(size), m_section(section), m_entryFormat(entryFormat) {}

CString CRecentFileList::operator[](int index) const {
    return index >= 0 && index < GetSize() ? m_files[static_cast<std::size_t>(index)] : CString();
}

void CRecentFileList::Add(const CString& path) {
    // One file once, however its path is written; two names of the system
    // that differ in letter case are two files.
    std::erase_if(m_files, [&](const CString& f) { return f == path || vyx::SameFile(f, path); });
    m_files.insert(m_files.begin(), path);
    if (GetSize() > m_size)
        m_files.resize(static_cast<std::size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetSize())
        m_files.erase(m_files.begin() + index);
}

void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        CString entry;
        entry.Format(m_entryFormat, i);
        CString path = m_profile.GetProfileString(m_section, entry);
        if (!path.IsEmpty())
            m_files.push_back(path);
    }
}

void CRecentFileList::WriteList() {
    for (int i = 1; i <= m_size; ++i) {
        CString entry;
        entry.Format(m_entryFormat, i);
        if (i <= GetSize())
            m_profile.WriteProfileString(m_section, entry,
                                         m_files[static_cast<std::size_t>(i - 1)]);
        else
            m_profile.WriteProfileString(m_section, entry, nullptr);
    }
}
