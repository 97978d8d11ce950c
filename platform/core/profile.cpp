#include "platform/core/profile.h"

#include "platform/core/file.h"
#include "platform/core/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {
// The first line of a profile this version writes: its lines are the
// system's bytes, UTF-8 for the texts and every name as it is on disk
// (ProgramFormOfSystemName). A profile without it was written by an earlier
// version, by the set-up of one, or by hand: a line that is UTF-8 is read so,
// any other is the programs' Windows-1252 as earlier versions wrote it.
constexpr std::string_view kSystemBytesMark = "; encoding=UTF-8";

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
CString Unquoted(std::string_view quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char ch = quoted[i];
        if (ch == '\\' && i + 2 < quoted.size()) {
            ch = quoted[++i];
            ch = ch == 'n' ? '\n' : ch == 'r' ? '\r' : ch;
        }
        out += ch;
    }
    return CString(std::move(out));
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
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
    for (bool first = true; std::getline(in, raw); first = false) {
        if (first && WithoutLineEnd(raw) == kSystemBytesMark) {
            systemBytes = true;
            continue;
        }
        CString line = systemBytes || IsUtf8(raw) ? ProgramFormOfSystemName(raw) : CString(raw);
        line.Trim();
        if (line.IsEmpty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            int close = line.Find(']');
            CString name = line.Mid(1, close < 0 ? line.GetLength() - 1 : close - 1);
            m_sections.push_back({name.Trim(), {}});
            continue;
        }
        int equals = line.Find('=');
        if (equals < 0 || m_sections.empty())
            continue;
        CString name = line.Left(equals);
        CString value = line.Mid(equals + 1);
        value.Trim();
        if (systemBytes && IsQuoted(value.str()))
            value = Unquoted(value.str());
        m_sections.back().entries.push_back({name.Trim(), value});
    }
}

bool CProfile::Save() const {
    std::ostringstream out;
    out << kSystemBytesMark << '\n';
    for (const Section& section : m_sections) {
        out << '[' << Utf8FromCp1252(section.name.str()) << "]\n";
        for (const Entry& entry : section.entries) {
            const std::string value = Utf8FromCp1252(entry.value.str());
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
    return vyx::SaveFileAtomically(m_path, [&](CFile& file) {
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
    std::erase_if(m_files, [&](const CString& f) { return f.CompareNoCase(path) == 0; });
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
