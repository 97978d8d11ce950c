// The sample treasure bundle "Sample Hoard" in the installed folder's
// "\Bundles\" store: coins of every kind, and an armour with magic
// adjustments, a pair of swords, a magic bag, an item of equipment, a gem, a
// magic girdle and a magic axe, each copied from the catalogue's sources
// with its quantity and the category it was picked from, as the bundle
// editor makes them. It fills more than one printed page.

#include "records/item_catalogue.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_item_lines.h"

#include <stdexcept>

namespace datagen {

namespace {

struct HoardItem {
    const char* category;
    int code;
    const char* name;
    int quantity;
};

constexpr HoardItem kSampleHoard[] = {
    {"BunArm", 0, "Chain mail +2", 1},         {"Weapons", 881, "Long sword", 2},
    {"BunBags", 1, "Bag of Holding", 1},       {"Equip", 887, "Lantern, Hooded", 3},
    {"BunGems", 19, "Star Sapphire", 1},       {"BunGird", 6, "Girdle of the Hill Giant", 1},
    {"BunWeap", 17, "Axe of Hurling (+1)", 1},
};

void WriteSampleBundle(const Folders& folders) {
    CatalogueItems catalogue(folders.source);
    CBundleDoc hoard;
    hoard.m_name = "Sample Hoard";
    hoard.m_copper = 1250;
    hoard.m_silver = 480;
    hoard.m_gold = 215;
    hoard.m_platinum = 12;
    hoard.m_electrum = 36;
    for (const HoardItem& entry : kSampleHoard) {
        CID* item = catalogue.Copy(entry.category, entry.code, entry.name);
        CIDNumber(*item, 16) = entry.quantity;
        CIDNumber(*item, 51) = entry.code;
        hoard.m_items.Add(item);
    }
    const CString folder = folders.install + "/Bundles";
    MakeFolders(folder);
    const char* dataFile = "00000001.dat";
    WriteArchive(folder + "/" + dataFile, [&](CArchive& ar) { hoard.Serialize(ar); });
    CStringArray names;
    CStringArray files;
    names.Add(hoard.m_name);
    files.Add(dataFile);
    WriteStoreIndex(folder + "/index.bun", names, files);
}

const RegisterGenerator registerSampleBundle("sample bundle", WriteSampleBundle);

} // namespace

} // namespace datagen
