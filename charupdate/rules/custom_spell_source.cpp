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

std::vector<CustomSpell> CStoreCustomSpells::ReadAll() {
    CFileList store(m_kind);
    std::vector<CustomSpell> spells;
    const CStringArray& names = store.GetNames();
    for (int i = 0; i < names.GetSize(); ++i) {
        CustomSpell spell;
        if (Open(store.FindByName(names[i]), names[i], spell))
            spells.push_back(spell);
    }
    return spells;
}

bool CStoreCustomSpells::Find(const CString& name, CustomSpell& spell) {
    CFileList store(m_kind);
    return store.NameExists(name) && Open(store.FindByName(name), name, spell);
}

} // namespace charupdate
