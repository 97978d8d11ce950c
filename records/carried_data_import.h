#pragma once
// The import of what a character file carries from another machine: custom
// catalogue items (ID -1) that the local custom-item files do not know, and
// custom spells that the local custom-spell stores do not know. Each carried
// item and spell joins the local files; where an item's name would clash the
// user is asked for a name (through the name source), and the carried record
// itself takes the name chosen, so the character saved afterwards carries it.
//
// No windows here: the character library asks its name dialogs through
// ICarriedNameSource; tests answer from a script.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <memory>

class CCharRecord;
class CFileList;
class CID;

// The questions of one import step. One namer serves a whole step, so names
// it handed out earlier in the step count as used for the later items.
class ICarriedItemNamer {
public:
    virtual ~ICarriedItemNamer() = default;
    // The carried item equals catalogue items of other names in data: the
    // user picks one of `identicalNames` or gives a new unique name.
    virtual CString SelectName(const CStringArray& identicalNames, const CString& currentName) = 0;
    // The carried item's name is used by an item of other data: the user
    // gives a new unique name (closing the question assigns one).
    virtual CString AssignNewName(const CString& currentName) = 0;
};

class ICarriedNameSource {
public:
    virtual ~ICarriedNameSource() = default;
    // The namer of one step: the items of `category` and `secondCategory`
    // (-1 for none), or, with `magicItems`, the treasure-bundle categories.
    virtual std::unique_ptr<ICarriedItemNamer> BeginStep(int category, int secondCategory,
                                                         bool magicItems) = 0;
};

class CCarriedDataImport {
public:
    explicit CCarriedDataImport(ICarriedNameSource& names) : m_names(names) {}

    // Every step in order: armour (880 with 0), weapons (881 with 17),
    // equipment (887), magic items, the spell books' wizard spells, the
    // memorized priest spells, then the paladin and ranger spells. FALSE
    // when an item or spell could not be written (its file or store has
    // said why); nothing is written after it, so a full disk says so once.
    bool ImportCarriedData(CCharRecord& record);

    void ImportCustomItems(CObArray& items, int category, int secondCategory);
    void ImportCustomMagicItems(CObArray& items);
    void ImportCustomWizardSpells(const CObArray& spellBooks);
    void ImportCustomPriestSpells(const CObArray& spells);

    // The treasure-bundle categories a magic item may come from.
    static const int kMagicCategories[19];

private:
    // The per-item part of both item imports, over the catalogue `known`.
    void ImportItems(CObArray& items, CObArray& known, ICarriedItemNamer& namer);
    // Custom spells that no store entry and no earlier spell of the call name.
    void ImportSpells(CFileList& store, const CObArray& spells, CStringArray& added,
                      const CStringArray& stored);

    ICarriedNameSource& m_names;
    // Set by the first item or spell that could not be written.
    bool m_bWriteFailed = false;
};

// Adds a copy of `item` to the custom-item file of `category`, keeping every
// custom item the file holds now. Nothing when the category has no name;
// FALSE, after the message, when its custom items cannot be read or written.
BOOL AddToCustomItemFile(const CID& item, int category);

// Appends the names of every item (with the user's) that the name dialogs
// count as used: those of `secondCategory` (when 0 or more), then those of
// `category`; with `magicItems`, those of the treasure-bundle categories.
void AddUsedItemNames(CStringArray& names, bool magicItems, int category, int secondCategory);

// The name checks the import's name dialogs share: exact comparison, and a
// first character from A to Z or a to z.
bool ContainsName(const CStringArray& names, const CString& name);
bool BeginsWithLetter(const CString& name);
