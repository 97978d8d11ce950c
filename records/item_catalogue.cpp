/*
 * Loads, changes and writes the records of one category at a time, passing them through two
 * arrays. Serialize reads a file into m_fileRecords, and copies of those records go to m_items, so
 * each array owns and deletes its own objects. A load empties m_items, then gathers the shipped
 * records, the custom ones or both. A save goes the other way: it fills m_fileRecords with what
 * the file is to hold and writes from there. An ID of -1 marks a custom record and decides which
 * of the two files it belongs in.
 */
#include "records/item_catalogue.h"

#include "platform/core/failure_report.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "records/object_list.h"
#include "records/record_store.h"

#include <optional>

const CRuntimeClass CIDRay::runtimeClass =
    CRuntimeClass::Dynamic<CIDRay>("CIDRay", &CDocument::runtimeClass);

namespace {

// Gives " Long Sword" and "long sword" the same key.
CString NameKey(const CString& name) {
    CString key = name;
    key.Trim();
    key.MakeLower();
    return key;
}

} // namespace

CIDRay::CIDRay()
    : m_pCatalogueStore(std::make_unique<CFileList>(CFileList::kCatalogue)),
      m_pCustomStore(std::make_unique<CFileList>(CFileList::kCustomItems)) {}

CIDRay::~CIDRay() {
    DeleteObjects(m_items);
    DeleteObjects(m_fileRecords);
}

const char* CIDRay::CategoryName(int code) {
    for (const CIDCategory& category : kCIDCategories) {
        if (category.code == code)
            return category.name;
    }
    return nullptr;
}

int CIDRay::CategoryCode(const CString& name) {
    for (const CIDCategory& category : kCIDCategories) {
        if (name == category.name)
            return category.code;
    }
    return -1;
}

void CIDRay::SetCategoryFolder(int code) {
    // Codes 883 and 886 have no name, so a load asked for one of them works on whichever category
    // was set before.
    if (const char* name = CategoryName(code))
        m_strCategoryName = name;
}

// Leaves m_items alone, because LoadCategory opens the custom file while the copies of the
// catalogue records are already there.
void CIDRay::DeleteContents() {
    DeleteObjects(m_fileRecords);
}

void CIDRay::CopyFileRecordsToItems() {
    for (CObject* object : m_fileRecords) {
        CID* copy = new CID;
        *copy = *static_cast<CID*>(object);
        m_items.Add(copy);
    }
}

BOOL CIDRay::LoadCategory(int code, BOOL withCustom) {
    SetCategoryFolder(code);
    DeleteObjects(m_fileRecords);
    DeleteObjects(m_items);
    // Kept apart because Serialize overwrites m_strCategoryName with the name stored in the file,
    // and the custom lookup below needs the category that was asked for.
    const CString category = m_strCategoryName;

    CString path = m_pCatalogueStore->FindByName(category);
    if (!path.IsEmpty() && OnOpenDocument(path))
        CopyFileRecordsToItems();
    DeleteObjects(m_fileRecords);

    if (withCustom) {
        // An index another program changed meanwhile is read again.
        m_pCustomStore->ReadAgainIfChanged();
        path = m_pCustomStore->FindByName(category);
        if (!path.IsEmpty() && OnOpenDocument(path))
            CopyFileRecordsToItems();
    }
    return TRUE;
}

BOOL CIDRay::LoadCustomItems(int code) {
    SetCategoryFolder(code);
    DeleteObjects(m_fileRecords);
    DeleteObjects(m_items);
    if (!m_pCustomStore->ReadAgainIfChanged())
        return FALSE;
    const CString path = m_pCustomStore->FindByName(m_strCategoryName);
    // No entry in the custom store means the category has no custom items yet, which is an empty
    // list and not a failure.
    if (path.IsEmpty())
        return TRUE;
    if (!OnOpenDocument(path))
        return FALSE;
    CopyFileRecordsToItems();
    return TRUE;
}

BOOL CIDRay::LoadCategoryByName(const CString& name) {
    int code = CategoryCode(name);
    // The comparison is exact, so "armor" gives -1 and loads code 0, "BunArm", not code 880.
    return LoadCategory(code < 0 ? 0 : code, FALSE);
}

// The returned pointer dangles once m_items is emptied, which both loads and AddCustomItem do.
CID* CIDRay::FindByName(const CString& name) {
    const CString wanted = NameKey(name);
    for (CObject* object : m_items) {
        CID* item = static_cast<CID*>(object);
        if (NameKey(item->GetName()) == wanted)
            return item;
    }
    return nullptr;
}

// Null entries and records with another ID are left out. m_items is replaced before the file is
// written, so it keeps the new set even when this returns FALSE.
BOOL CIDRay::AddCustomItem(int code, const CObArray& items) {
    // Copies first: `items` may be this catalogue's own item array.
    CObArray loaded;
    for (CObject* object : items) {
        const CID* item = static_cast<const CID*>(object);
        if (!item || item->m_nID != -1)
            continue;
        CID* copy = new CID;
        *copy = *item;
        loaded.Add(copy);
    }
    DeleteObjects(m_items);
    // Copies the pointers only: the records made above now belong to m_items, and `loaded` must
    // not delete them.
    m_items.Copy(loaded);
    return ChangeCustomItems(
        code,
        [this](CObArray& records) {
            DeleteObjects(records);
            for (CObject* item : m_items) {
                CID* copy = new CID;
                *copy = *static_cast<CID*>(item);
                records.Add(copy);
            }
        },
        CString());
}

BOOL CIDRay::ChangeCustomItems(int code, const std::function<void(CObArray& records)>& change,
                               const CString& head) {
    SetCategoryFolder(code);
    const CString category = m_strCategoryName;
    // When the category has no file, or an empty one, nothing below reads into this list, so
    // `change` must find it empty here.
    DeleteObjects(m_fileRecords);
    // An unusable store has said why already.
    const records::ChangeOutcome outcome = m_pCustomStore->ChangeUnderLock([&] {
        // The category's file is no record the user named: its failures are
        // said of the items.
        std::optional<vyx::DefaultFailureContext> context;
        if (!head.IsEmpty())
            context.emplace(head);
        const CString path = m_pCustomStore->FindByName(category);
        // A missing or empty file holds nothing that a write could lose.
        if (!path.IsEmpty() && vyx::FileSize(path) > 0 && !OnOpenDocument(path))
            return FALSE;
        // Opening the file replaced the name with the one stored in it; the file must be written
        // under the category its entry is listed by.
        m_strCategoryName = category;
        change(m_fileRecords);
        if (!path.IsEmpty())
            return OnSaveDocument(path);
        return records::AddRecord(*this, category, *m_pCustomStore).IsEmpty() ? FALSE : TRUE;
    });
    return outcome.Tell(head);
}

BOOL CIDRay::SaveCategory(const CString& name) {
    m_strCategoryName = name;
    DeleteObjects(m_fileRecords);
    for (CObject* object : m_items) {
        const CID* item = static_cast<const CID*>(object);
        // A load with custom items leaves them in m_items too; written here, they would come back
        // twice, once from each file.
        if (item->m_nID == -1)
            continue;
        CID* written = new CID;
        *written = *item;
        m_fileRecords.Add(written);
    }
    const CString path = m_pCatalogueStore->FindByName(name);
    if (!path.IsEmpty())
        return OnSaveDocument(path);
    return records::AddRecord(*this, name, *m_pCatalogueStore).IsEmpty() ? FALSE : TRUE;
}

void CIDRay::ConvertAsciiFiles() {
    if (AfxMessageBox(
            "Ready to convert ascii CID files to binary CDocument CID files.\n\nContinue?",
            MB_YESNO) != IDYES)
        return;
    for (const CIDCategory& category : kCIDCategories)
        ConvertAsciiCategory(category.name, category.code);
    AfxMessageBox("Conversion Done", MB_OK);
}

void CIDRay::ConvertAsciiCategory(const CString&, int) {}

void CIDRay::Serialize(CArchive& ar) {
    SerializeCategory(ar, m_strCategoryName, m_fileRecords);
}

void CIDRay::SerializeCategory(CArchive& ar, CString& name, CObArray& records) {
    // Both branches must keep the same order, name then records, or category files already written
    // could not be read.
    if (ar.IsStoring()) {
        ar << name;
        WriteObjectList(ar, records);
    } else {
        ar >> name;
        ReadObjectList(ar, records, RUNTIME_CLASS(CID));
    }
}
