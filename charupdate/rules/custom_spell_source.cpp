#include "charupdate/rules/custom_spell_source.h"

#include "records/data_store.h"
#include "records/spell.h"

namespace charupdate {

namespace {

bool Open(const CString& path, const CString& name, CustomSpell& spell) {
    CSpell file;
    if (path.IsEmpty() || !file.OnOpenDocument(path))
        return false;
    spell = {name, file.m_nLevel, file.m_strDescription};
    return true;
}

} // namespace

const std::vector<CustomSpell>& CStoreCustomSpells::ReadAll() {
    if (m_spells)
        return *m_spells;
    CFileList store(m_kind);
    std::vector<CustomSpell>& spells = m_spells.emplace();
    const records::NameList& names = store.GetNames();
    for (int i = 0; i < names.GetSize(); ++i) {
        CustomSpell spell;
        if (Open(store.FindByName(names[i]), names[i], spell))
            spells.push_back(spell);
    }
    return spells;
}

bool CStoreCustomSpells::Find(const CString& name, CustomSpell& spell) {
    // The first entry of the name, as the store finds it; a spell whose file
    // could not be read is not there.
    const CString key = Trimmed(name);
    for (const CustomSpell& read : ReadAll()) {
        if (Trimmed(read.name).CompareNoCase(key) == 0) {
            spell = read;
            spell.name = name;
            return true;
        }
    }
    return false;
}

} // namespace charupdate
