#pragma once
// The custom item editor's lists without its window: the user's own items
// of one catalogue category, and every record of the Contain category (a
// container item keeps its capacity in a second record there, under the
// same name). The lists live in memory; Save brings what this editor added,
// changed and removed since it read them into the category's custom file
// and the Contain custom file as other programs may have left them, so a
// save never drops another program's items.
//
// Only the custom items whose magic flag matches the editor's choice are
// shown; the category's other custom records (another flag, such as items
// brought in by an import) are never touched.

#include "platform/core/collections.h"
#include "records/item_catalogue.h"
#include "treasure/engine/custom_item_edits.h"

class CCustomItemList {
public:
    CCustomItemList() = default;
    ~CCustomItemList();
    CCustomItemList(const CCustomItemList&) = delete;
    CCustomItemList& operator=(const CCustomItemList&) = delete;

    // Copies of every Contain record, catalogue and custom.
    void LoadContainers();
    // Loads the custom items of `category` whose magic flag is `magical`;
    // each copy gets the category in its number 19.
    void LoadItems(int category, int magical);
    // Brings this editor's changes into the category's custom file, then
    // into the Contain custom file; a list without changes writes nothing.
    // FALSE when either failed or the user stopped the wait for the store
    // (the catalogue has said why, once, naming the items not stored: the
    // Contain file is not tried after the category's failed; what was not
    // saved is tried again by the next save).
    BOOL Save();

    // A new item joins the list; its container record joins the Contain
    // list when the item is a container (the list then owns it), else it
    // is deleted. The list owns `item`.
    void AddNew(CID* item, CID* container);
    // The first shown item and the first container record of that trimmed
    // name (exact); nullptr when there is none.
    CID* FindItem(const CString& name) const;
    CID* FindContainer(const CString& name) const;
    // Removes and deletes the first item of that name, and its container
    // record when it is a container; FALSE when no item has the name.
    BOOL RemoveItem(const CString& name);
    // Removes and deletes the first container record of that name.
    void RemoveContainerRecord(const CString& name);
    // A new item's name is in use when the category as loaded, or the list
    // now, holds it (trimmed, without regard to case).
    bool NameTaken(const CString& name);

    CIDRay m_catalogue;
    CObArray m_items;
    CObArray m_containers;
    int m_nCategory = 0;
    int m_nMagical = 0;

private:
    BOOL SaveEdits(int category, const CObArray& list, CCustomItemEdits& edits);

    CCustomItemEdits m_itemEdits;
    CCustomItemEdits m_containerEdits;
};
