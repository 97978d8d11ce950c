/*
 * Keeps two editable lists, the items of one category and the container records, as copies of
 * catalogue records, and stores only what changed in them. Each load reads a category through
 * m_catalogue, copies the records and has an edits object remember that state; adding and removing
 * then touch the lists alone, until Save compares each with its remembered state. Both loads share
 * m_catalogue, so LoadItems has to run after LoadContainers if NameTaken is to check the item
 * category.
 */
#include "treasure/engine/custom_item_list.h"

#include "records/object_list.h"
#include "treasure/engine/bundle_item_lines.h"
#include "treasure/engine/item_categories.h"

namespace {

CID* CopyOf(const CID& record) {
    CID* copy = new CID;
    *copy = record;
    return copy;
}

// The by-value parameter is the working copy, so the caller's string keeps its case and spaces.
CString NameKey(CString name) {
    name.Trim();
    name.MakeLower();
    return name;
}

} // namespace

CCustomItemList::~CCustomItemList() {
    DeleteObjects(m_items);
    DeleteObjects(m_containers);
}

void CCustomItemList::LoadContainers() {
    DeleteObjects(m_containers);
    m_catalogue.LoadCategory(kContainCategory, TRUE);
    for (CObject* object : m_catalogue.m_items)
        m_containers.Add(CopyOf(*static_cast<CID*>(object)));
    m_containerEdits.Remember(m_containers);
}

void CCustomItemList::LoadItems(int category, int magical) {
    m_nCategory = category;
    m_nMagical = magical;
    DeleteObjects(m_items);
    m_catalogue.LoadCategory(category, TRUE);
    for (CObject* object : m_catalogue.m_items) {
        const CID& record = *static_cast<CID*>(object);
        if (CIDNumber(record, 0) != -1 || CIDNumber(record, 20) != magical)
            continue;
        CID* copy = CopyOf(record);
        CIDNumber(*copy, 19) = category;
        m_items.Add(copy);
    }
    // Remembered after number 19 is set, so that setting it does not count as an edit.
    m_itemEdits.Remember(m_items);
}

BOOL CCustomItemList::Save() {
    // A save that failed has said why; the containers wait for the next
    // save rather than fail the same way with a second message.
    return SaveEdits(m_nCategory, m_items, m_itemEdits) &&
           SaveEdits(kContainCategory, m_containers, m_containerEdits);
}

BOOL CCustomItemList::SaveEdits(int category, const CObArray& list, CCustomItemEdits& edits) {
    if (!edits.Changed(list))
        return TRUE;
    if (!m_catalogue.ChangeCustomItems(
            category, [&](CObArray& records) { edits.ApplyTo(list, records); },
            edits.Unstored(list)))
        return FALSE;
    // Only a successful store gets here; remembering earlier would make the next save see no
    // change and lose the failed edits.
    edits.Remember(list);
    return TRUE;
}

void CCustomItemList::AddNew(CID* item, CID* container) {
    CIDNumber(*item, 19) = m_nCategory;
    CIDNumber(*item, 20) = m_nMagical;
    m_items.Add(item);
    // The caller gives up `container` either way and must not use it after a plain item.
    if (CIDNumber(*item, 37) != 0)
        m_containers.Add(container);
    else
        delete container;
}

CID* CCustomItemList::FindItem(const CString& name) const {
    const int i = FindCustomItem(m_items, name);
    return i < 0 ? nullptr : static_cast<CID*>(m_items[i]);
}

CID* CCustomItemList::FindContainer(const CString& name) const {
    const int i = FindCustomItem(m_containers, name);
    return i < 0 ? nullptr : static_cast<CID*>(m_containers[i]);
}

BOOL CCustomItemList::RemoveItem(const CString& name) {
    const int i = FindCustomItem(m_items, name);
    if (i < 0)
        return FALSE;
    CID* item = static_cast<CID*>(m_items[i]);
    if (CIDNumber(*item, 37) != 0)
        RemoveContainerRecord(name);
    m_items.RemoveAt(i);
    delete item;
    return TRUE;
}

void CCustomItemList::RemoveContainerRecord(const CString& name) {
    const int i = FindCustomItem(m_containers, name);
    if (i < 0)
        return;
    // Deleted before RemoveAt, which moves the next record into position i.
    delete m_containers[i];
    m_containers.RemoveAt(i);
}

// A name just removed from the list still counts as taken while the catalogue holds it.
bool CCustomItemList::NameTaken(const CString& name) {
    if (m_catalogue.FindByName(name))
        return true;
    const CString key = NameKey(name);
    for (CObject* object : m_items)
        if (NameKey(static_cast<CID*>(object)->GetName()) == key)
            return true;
    return false;
}
