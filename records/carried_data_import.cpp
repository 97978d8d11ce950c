/*
 * Merges the custom items and spells a character record carries into the local custom-item files
 * and spell stores, step by step. Item steps pool loaded catalogue items in one `known` array and
 * run each carried item against it, asking the namer when data or names collide; spell steps
 * compare names alone and ask nothing. The steps share m_bWriteFailed: the first failed write sets
 * it, and whatever follows sees it and stops. Names settled on the way are written back into the
 * character's own items.
 */
#include "records/carried_data_import.h"

#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"
#include "records/object_list.h"
#include "records/record_store.h"
#include "records/spell.h"

#include <functional>

namespace {

// Appends the catalogue's loaded items to `known`, which takes them over.
void TakeItems(CIDRay& catalogue, CObArray& known) {
    for (CObject* item : catalogue.m_items)
        known.Add(item);
    // Emptying the list leaves `known` the sole holder of these pointers; the import step frees
    // them with DeleteObjects.
    catalogue.m_items.RemoveAll();
}

} // namespace

// Categories 0 and 17 (magic armour and weapons) have their own imports
// through the armour and weapon lists.
const int CCarriedDataImport::kMagicCategories[19] = {1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                      11, 12, 13, 14, 15, 16, 18, 19, 20};

BOOL AddToCustomItemFile(const CID& item, int category) {
    // TRUE rather than FALSE, because ImportItems takes FALSE for a failed write and ends the
    // whole import.
    if (!CIDRay::CategoryName(category))
        return TRUE;
    // Added to the file as it stands: another import or program may have
    // added items since.
    CIDRay file;
    return file.ChangeCustomItems(
        category,
        [&item](CObArray& records) {
            // CID has no copy constructor, so the copy is built empty and then assigned, which
            // also applies the name mends of CID::operator=.
            CID* copy = new CID;
            *copy = item;
            records.Add(copy);
        },
        records::CouldNotSave(item.GetName()));
}

bool ContainsName(const CStringArray& names, const CString& name) {
    for (const CString& entry : names) {
        if (entry == name)
            return true;
    }
    return false;
}

bool BeginsWithLetter(const CString& name) {
    if (name.IsEmpty())
        return false;
    // Read only after the empty check. Plain ASCII ranges decide, so "Axe" passes while "3 Darts"
    // or an accented first letter does not.
    const char first = name[0];
    return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

void AddUsedItemNames(CStringArray& names, bool magicItems, int category, int secondCategory) {
    auto add = [&names](int code) {
        CIDRay catalogue;
        catalogue.LoadCategory(code, TRUE);
        for (CObject* item : catalogue.m_items)
            names.Add(static_cast<CID*>(item)->GetName());
    };
    // The two category arguments are ignored in this mode; ImportCustomMagicItems passes -1 for
    // both.
    if (magicItems) {
        for (int code : CCarriedDataImport::kMagicCategories)
            add(code);
        return;
    }
    // Category 0 is a real second category (the armour step uses it), so only negative values mean
    // none.
    if (secondCategory > -1)
        add(secondCategory);
    add(category);
}

bool CCarriedDataImport::ImportCarriedData(CCharRecord& record) {
    // The steps are held as callables so that the loop can test the failure flag before each one
    // runs.
    const std::function<void()> steps[] = {
        [&] { ImportCustomItems(*record.GetArmor(), 880, 0); },
        [&] { ImportCustomItems(*record.GetWeapons(), 881, 17); },
        [&] { ImportCustomItems(*record.GetEquipment(), 887, -1); },
        [&] { ImportCustomMagicItems(*record.GetMagicItems()); },
        [&] { ImportCustomWizardSpells(*record.GetSpellBooks()); },
        [&] { ImportCustomPriestSpells(*record.GetMemorizedPriestSpells()); },
        [&] { ImportCustomPriestSpells(*record.GetMemorizedPaladinRangerSpells()); },
    };
    for (const auto& step : steps) {
        if (m_bWriteFailed)
            return false;
        step();
    }
    // The loop tests the flag before a step, so a failure in the last step shows only here.
    return !m_bWriteFailed;
}

void CCarriedDataImport::ImportCustomItems(CObArray& items, int category, int secondCategory) {
    std::unique_ptr<ICarriedItemNamer> namer = m_names.BeginStep(category, secondCategory, false);
    CObArray known;
    CIDRay catalogue;
    catalogue.LoadCategory(category, TRUE);
    TakeItems(catalogue, known);
    // Both categories go into one pool, so an armour item is compared with 880 and 0 together.
    if (secondCategory >= 0) {
        CIDRay second;
        second.LoadCategory(secondCategory, TRUE);
        TakeItems(second, known);
    }
    ImportItems(items, known, *namer);
    // Frees the loaded catalogue items and also the copies ImportItems appended.
    DeleteObjects(known);
}

void CCarriedDataImport::ImportCustomMagicItems(CObArray& items) {
    std::unique_ptr<ICarriedItemNamer> namer = m_names.BeginStep(-1, -1, true);
    CObArray known;
    for (int category : kMagicCategories) {
        CIDRay catalogue;
        catalogue.LoadCategory(category, TRUE);
        TakeItems(catalogue, known);
    }
    ImportItems(items, known, *namer);
    DeleteObjects(known);
}

void CCarriedDataImport::ImportItems(CObArray& items, CObArray& known, ICarriedItemNamer& namer) {
    for (CObject* object : items) {
        CID* carried = static_cast<CID*>(object);
        // Only custom items (ID -1) are imported; null entries and stock items are passed over.
        if (!carried || carried->m_nID != -1)
            continue;
        const CString name = carried->GetName();
        CStringArray identicalNames;
        bool sameData = false;
        bool nameClash = false;
        bool alreadyKnown = false;
        for (CObject* entry : known) {
            const CID* item = static_cast<const CID*>(entry);
            // CID equality leaves out the name, so equal data under another name is possible and
            // is told apart below.
            const bool equal = *item == *carried;
            if (equal && item->GetName() != name) {
                sameData = true;
                identicalNames.Add(item->GetName());
            } else if (item->GetName() == name) {
                if (equal) {
                    alreadyKnown = true;
                    // One entry with the same name and data settles it: no question is asked, and
                    // any names gathered so far are dropped.
                    break;
                }
                nameClash = true;
            }
        }
        if (alreadyKnown)
            continue;

        // Equal data wins over a name clash: when both were found, only SelectName is asked.
        if (sameData) {
            const CString chosen = namer.SelectName(identicalNames, name);
            // Set before the check below, so the character's item takes the chosen name even when
            // nothing is written to a file.
            carried->SetName(chosen);
            // The identical catalogue item stands for the carried one.
            if (ContainsName(identicalNames, chosen))
                continue;
        } else if (nameClash) {
            carried->SetName(namer.AssignNewName(name));
        }

        // A separate copy, since `known` is deleted after the step while the carried item stays
        // with the character. With it in the pool, a second identical "Moon Blade" counts as
        // already known, and one with other data as a name clash.
        CID* copy = new CID;
        *copy = *carried;
        known.Add(copy);
        // Into the file of the item's own category, whatever list it came
        // from, beside the custom items that file holds.
        m_bWriteFailed = !AddToCustomItemFile(*carried, carried->m_nCatalogueCategory) ||
                         (carried->IsContainer() && !AddToCustomItemFile(*carried, 884));
        // A container also goes into category 884, but only once the write to its own category has
        // succeeded.
        if (m_bWriteFailed)
            return;
    }
}

void CCarriedDataImport::ImportCustomWizardSpells(const CObArray& spellBooks) {
    if (spellBooks.GetSize() == 0)
        return;
    CFileList store(CFileList::kWizardSpells);
    CStringArray stored;
    stored.Copy(store.GetNames().ToArray());
    // Shared by all the books, so a custom spell found in two of them is stored once.
    CStringArray added;
    for (CObject* object : spellBooks) {
        if (const CSpellBook* book = static_cast<const CSpellBook*>(object))
            ImportSpells(store, book->m_spells, added, stored);
    }
}

void CCarriedDataImport::ImportCustomPriestSpells(const CObArray& spells) {
    if (spells.GetSize() == 0)
        return;
    CFileList store(CFileList::kPriestSpells);
    CStringArray stored;
    stored.Copy(store.GetNames().ToArray());
    // Starts empty on each call: the paladin and ranger step learns of spells stored by the priest
    // step only through the names read above.
    CStringArray added;
    ImportSpells(store, spells, added, stored);
}

void CCarriedDataImport::ImportSpells(CFileList& store, const CObArray& spells, CStringArray& added,
                                      const CStringArray& stored) {
    // The wizard import keeps looping over its books after a failure; this makes the remaining
    // calls do nothing.
    if (m_bWriteFailed)
        return;
    for (CObject* object : spells) {
        const CID* spell = static_cast<const CID*>(object);
        // Stock spells have 0 here and need no store entry.
        if (!spell || spell->m_nCustomSpell == 0)
            continue;
        const CString name = spell->GetName();
        // A spell the store knows, or one that another book carried, is there.
        if (ContainsName(stored, name) || ContainsName(added, name))
            continue;
        added.Add(name);
        CSpell record;
        record.m_strName = name;
        record.m_nLevel = spell->m_nLevel;
        record.m_nSpareA = spell->m_nArmorClass;
        record.m_nSaved = 1;
        // A custom spell keeps its text in string A, not in the CID's description.
        record.m_strDescription = spell->GetStringA();
        // No entry for a spell whose file could not be written, and no
        // more spells after it.
        if (records::AddRecord(record, name, store).IsEmpty()) {
            m_bWriteFailed = true;
            return;
        }
    }
}
