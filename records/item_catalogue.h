#pragma once
// CIDRay: the item catalogue of one category in memory. The shipped records
// of a category are one file of the catalogue store (the CD folder's "\Cid\"
// store); the user's own items of that category are one file of the custom
// store ("\Custom\" in the installed folder). Both files carry the
// category's name as their display name in their store's index.
//
// A category file holds the category's name as an archive string, then the
// records as a list of CID objects with their class tags.

#include "platform/core/collections.h"
#include "platform/core/document.h"
#include "records/catalogue_item.h"
#include "records/data_store.h"

#include <functional>
#include <memory>

// The categories of the catalogue: the shop and spell lists (880 to 887) and
// the treasure-bundle tables (0 to 20). A category's name is also the
// display name of its files in both stores.
struct CIDCategory {
    int code;
    const char* name;
};

inline constexpr CIDCategory kCIDCategories[] = {
    {880, "Armor"},  {881, "Weapons"}, {882, "Wizard"},  {884, "Contain"}, {885, "Priest"},
    {887, "Equip"},  {0, "BunArm"},    {1, "BunBags"},   {2, "BunBooks"},  {3, "BunBoots"},
    {4, "BunCand"},  {5, "BunCloak"},  {6, "BunGird"},   {7, "BunHouse"},  {8, "BunJewl"},
    {9, "BunMus"},   {10, "BunPot"},   {11, "BunRing"},  {12, "BunRod"},   {13, "BunScrol"},
    {14, "BunStav"}, {15, "BunWeird"}, {16, "BunWands"}, {17, "BunWeap"},  {18, "BunCoins"},
    {19, "BunGems"}, {20, "BunOb"},
};

class CIDRay : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Empty arrays and no category; builds the catalogue store and the
    // custom store, each of which reads (or rebuilds) its index.
    CIDRay();
    ~CIDRay() override;
    CIDRay(const CIDRay&) = delete;
    CIDRay& operator=(const CIDRay&) = delete;

    // The name of a category code; nullptr for a code without one.
    static const char* CategoryName(int code);
    // The code of a category name (exact comparison); -1 when there is none.
    static int CategoryCode(const CString& name);

    // Sets the category name from the code; a code without a name leaves it.
    void SetCategoryFolder(int code);
    // Loads the category's catalogue records and, with `withCustom`, the
    // user's items of the category after them. Always TRUE: a missing or
    // unreadable file only leaves its records out.
    BOOL LoadCategory(int code, BOOL withCustom);
    // Loads only the user's items of the category, read afresh. FALSE when
    // their file is listed but cannot be read (the open has said why), so
    // that no caller writes the file over with fewer items.
    BOOL LoadCustomItems(int code);
    // Loads the category of that name (exact) without custom items; a name
    // that is no category loads category 0.
    BOOL LoadCategoryByName(const CString& name);
    // The first loaded record whose name equals `name`, both trimmed and
    // without regard to case; nullptr when none does. The catalogue keeps it.
    CID* FindByName(const CString& name);
    // Writes the custom file of the category with copies of the custom
    // records (ID -1) of `items`, and loads them. FALSE when the file could
    // not be written, or could not be read before (the open or save has told
    // the user why; the file stays as it was).
    BOOL AddCustomItem(int code, const CObArray& items);
    // Changes the category's custom file in one piece with every other
    // program on the installed folder: holding the custom store's lock, reads
    // the file as it is now into the file records, lets `change` edit them
    // (CIDs the list owns) and writes them back; a category without a file
    // gets its one entry then. FALSE when the file is there but cannot be
    // read (nothing is written), cannot be written, or the lock cannot be
    // taken; said once the lock is released, after `head` (what the caller
    // could not store: the items as the user named them; none for a file
    // written whole), nothing for a wait the user stopped.
    BOOL ChangeCustomItems(int code, const std::function<void(CObArray& records)>& change,
                           const CString& head);
    // Writes the category file of that name with the loaded catalogue
    // records (never the custom ones). FALSE when it could not be written.
    BOOL SaveCategory(const CString& name);

    // The maintenance command that once turned the text catalogue into
    // category files: asks, runs the step of each of the 27 categories and
    // reports "Conversion Done". No text catalogue exists any more, so the
    // steps do nothing.
    void ConvertAsciiFiles();
    void ConvertAsciiCategory(const CString& name, int code);

    // The category file format: the name, then the records.
    void Serialize(CArchive& ar) override;
    // Writes or reads one category file's contents; `records` holds CIDs.
    static void SerializeCategory(CArchive& ar, CString& name, CObArray& records);

    // The loaded category: catalogue records in file order, then the
    // custom records. Read and changed directly by the users.
    CObArray m_items;
    CString m_strCategoryName;
    // What the last file read or written held (scratch of loads and saves).
    CObArray m_fileRecords;

    CFileList* GetCatalogueStore() const { return m_pCatalogueStore.get(); }
    CFileList* GetCustomStore() const { return m_pCustomStore.get(); }

protected:
    // A failed open drops what it read of the file.
    void DeleteContents() override;

private:
    // Appends a copy (made with CID::operator=) of every file record.
    void CopyFileRecordsToItems();

    std::unique_ptr<CFileList> m_pCatalogueStore;
    std::unique_ptr<CFileList> m_pCustomStore;
};
