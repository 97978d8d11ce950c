#pragma once
// Where the spell pages find the user's custom spells: each one's display
// name, level and description. The store-backed source reads the spell
// files of one data-store kind (the custom wizard or priest spells) once,
// and again only when told that they changed.

#include "platform/core/cstring.h"

#include <optional>
#include <vector>

namespace charupdate {

struct CustomSpell {
    CString name; // the store's display name
    int level = 0;
    CString description;
};

class ICustomSpellSource {
public:
    virtual ~ICustomSpellSource() = default;
    // Every custom spell in the store's index order; a file that cannot be
    // read is left out. Valid until the source is told of a change.
    virtual const std::vector<CustomSpell>& ReadAll() = 0;
    // The spell of that name (trimmed, case ignored); false when there is none.
    virtual bool Find(const CString& name, CustomSpell& spell) = 0;
};

class CStoreCustomSpells : public ICustomSpellSource {
public:
    // `kind`: CFileList::kWizardSpells or CFileList::kPriestSpells.
    explicit CStoreCustomSpells(int kind) : m_kind(kind) {}
    const std::vector<CustomSpell>& ReadAll() override;
    bool Find(const CString& name, CustomSpell& spell) override;
    // The store was changed (by the custom spell dialog): the next question
    // reads it again.
    void Forget() { m_spells.reset(); }

private:
    int m_kind;
    std::optional<std::vector<CustomSpell>> m_spells;
};

} // namespace charupdate
