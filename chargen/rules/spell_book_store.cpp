/*
 * Writes a finished spell book into a character record in two forms: a book with its item and
 * spells, and the names and items of the wizard spell page. The record's books are first set to
 * empty arrays, so an empty spell list leaves no book. The arrays handed over belong to local
 * owners that delete their objects at the end of their scope.
 */
#include "chargen/rules/spell_book_store.h"

#include "chargen/rules/first_level_rules.h"
#include "chargen/rules/spell_book_rules.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/item_catalogue.h"
#include "records/spell.h"

#include <memory>

namespace chargen {

namespace {

// A CObArray of records that this function owns for the moment it hands them on.
template <class T> class OwnedArray {
public:
    T& Add(std::unique_ptr<T> object) {
        // The reference outlives the move below, as only the pointer changes hands and the object
        // stays where it is.
        T& added = *object;
        m_array.Add(object.get());
        m_owned.push_back(std::move(object));
        return added;
    }
    const CObArray& Array() const { return m_array; }

private:
    CObArray m_array;
    std::vector<std::unique_ptr<T>> m_owned;
};

} // namespace

void StoreNewSpellBook(CCharRecord& record, CString bookName,
                       const std::vector<CString>& bookSpells, const SpellBookRules& rules,
                       CIDRay* catalogue) {
    record.SetSpellBookItems(CObArray());
    record.SetSpellBooks(CObArray());
    OwnedArray<CID> pageItems;
    CStringArray pageNames;
    if (!bookSpells.empty()) {
        if (bookName.IsEmpty())
            bookName = "Spell Book";
        OwnedArray<CID> bookItem;
        CID& item = bookItem.Add(std::make_unique<CID>());
        item.SetName(bookName);
        item.m_nArmorClass = 0; // the book's kind: a standard book
        item.m_fWeight = 15.0f;
        record.SetSpellBookItems(bookItem.Array());

        OwnedArray<CSpellBook> books;
        CSpellBook& book = books.Add(std::make_unique<CSpellBook>());
        book.m_nKind = kSpellBookStandard;
        book.m_strTitle = bookName;
        for (const CString& name : bookSpells) {
            auto spell = std::make_unique<CID>();
            spell->SetName(name);
            spell->m_nArmorClass = 0;
            spell->m_nLevel = 1;
            // This field carries the own-school mark here: 1 for a spell learned from the school
            // list.
            spell->m_nHands = rules.IsSchoolSpell(name) ? 1 : 0;
            // release() gives up ownership, so this function no longer deletes the spell.
            book.m_spells.Add(spell.release());
            // Each spell takes 1d6 pages, so three spells fill 3 to 18.
            book.m_nPagesUsed += RollDie(6);
        }
        record.SetSpellBooks(books.Array());
    }
    for (const CString& name : bookSpells) {
        pageNames.Add(name);
        CString key = name;
        // Only the search key loses its trailing blanks; the page list keeps the name as given.
        key.TrimRight();
        CID& copy = pageItems.Add(std::make_unique<CID>());
        if (const CID* found = catalogue ? catalogue->FindByName(key) : nullptr)
            copy = *found;
        else
            copy.SetName(name);
        // Set after the copy, which would otherwise bring in the catalogue's values.
        copy.m_nArmorClass = 0;
        copy.m_nLevel = 1;
    }
    record.SetWizardSpellPageList(pageNames);
    record.SetWizardSpellPageItems(pageItems.Array());
}

} // namespace chargen
