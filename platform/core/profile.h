#pragma once
// The profile: one INI file per program, in $VYX_PROFILE_DIR if set, else
// $XDG_CONFIG_HOME/VYX (or ~/.config/VYX). Sections and value names are
// matched without regard to case, as on the original system. Every write
// goes to disk at once, through a temporary file.

#include "platform/core/cstring.h"

#include <vector>

class CProfile {
public:
    // The profile of `programName`, stored as "<programName>.ini".
    explicit CProfile(const CString& programName);
    // A profile in an explicit file.
    static CProfile AtPath(const CString& path);

    static CString ProfileFolder();

    CString GetProfileString(const char* section, const char* entry,
                             const char* defaultValue = "") const;
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    bool WriteProfileString(const char* section, const char* entry, const char* value);
    bool WriteProfileInt(const char* section, const char* entry, int value);

    const CString& GetPath() const { return m_path; }

private:
    struct Entry {
        CString name;
        CString value;
    };
    struct Section {
        CString name;
        std::vector<Entry> entries;
    };

    CProfile() = default;
    void Load();
    bool Save() const;
    const Entry* FindEntry(const char* section, const char* entry) const;

    CString m_path;
    std::vector<Section> m_sections;
};

// The framework's recent-file list: up to `size` paths, newest first, kept
// in the profile section "Recent File List" as File1, File2, ...
class CRecentFileList {
public:
    CRecentFileList(CProfile& profile, int size = 4, const char* section = "Recent File List",
                    const char* entryFormat = "File%d");

    int GetSize() const { return static_cast<int>(m_files.size()); }
    CString operator[](int index) const;
    void Add(const CString& path);
    void Remove(int index);
    void ReadList();
    void WriteList();

private:
    CProfile& m_profile;
    int m_size;
    CString m_section;
    CString m_entryFormat;
    std::vector<CString> m_files;
};
