/*
 * Lets conversion code run against documents kept in maps, which a test fills beforehand and
 * inspects afterwards. FakeMonster takes a copy of a file's template list on opening, so edits
 * made through ContainingTemplates reach the map only with a save. Both classes keep references,
 * so the maps must outlive them.
 */
#pragma once
// In-memory monster and template documents for the conversion of
// serialized files: files by path, the catalogue store by name.

#include "records/serialized_files_conversion.h"

#include <map>
#include <vector>

struct FakeMonsterFile {
    CString name;
    std::vector<CString> templates;
    bool damaged = false;  // cannot be read whole
    bool readOnly = false; // every save fails
    // Counts only the saves that went through; a refused one leaves the file unchanged.
    int saves = 0;
};

struct FakeTemplateFile {
    CString name;
    std::vector<CString> monsters;
};

class FakeMonster : public IConversionMonster {
public:
    explicit FakeMonster(std::map<CString, FakeMonsterFile>& files) : m_files(files) {}

    BOOL Open(const CString& path) override {
        auto found = m_files.find(path);
        if (found == m_files.end() || found->second.damaged)
            return FALSE;
        m_path = path;
        m_templates.RemoveAll();
        for (const CString& name : found->second.templates)
            m_templates.Add(name);
        return TRUE;
    }
    BOOL Save(const CString& path) override {
        // operator[] creates the entry if the path is new, with an empty name.
        FakeMonsterFile& file = m_files[path];
        if (file.readOnly)
            return FALSE;
        file.templates.assign(m_templates.begin(), m_templates.end());
        ++file.saves;
        return TRUE;
    }
    BOOL LoadByName(const CString& name) override {
        // The first match in path order decides: if that file is damaged, Open fails and no later
        // one is tried.
        for (auto& [path, file] : m_files)
            if (file.name.CompareNoCase(name) == 0)
                return Open(path);
        return FALSE;
    }
    // Saves to the path of the last successful Open, and fails if there was none.
    BOOL SaveByName() override { return m_path.IsEmpty() ? FALSE : Save(m_path); }
    CStringArray& ContainingTemplates() override { return m_templates; }

private:
    std::map<CString, FakeMonsterFile>& m_files;
    CString m_path;
    CStringArray m_templates;
};

class FakeTemplate : public IConversionTemplate {
public:
    explicit FakeTemplate(const std::map<CString, FakeTemplateFile>& files) : m_files(files) {}

    BOOL Open(const CString& path) override {
        auto found = m_files.find(path);
        if (found == m_files.end())
            return FALSE;
        m_name = found->second.name;
        for (const CString& monster : found->second.monsters)
            m_monsters.Add(monster);
        return TRUE;
    }
    CString Name() const override { return m_name; }
    const CStringArray& MonsterNames() const override { return m_monsters; }

private:
    const std::map<CString, FakeTemplateFile>& m_files;
    CString m_name;
    CStringArray m_monsters;
};
