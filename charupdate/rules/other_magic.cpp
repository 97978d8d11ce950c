/*
 * Keeps a working set of owned items and the weight they put on the character, formats them as
 * fixed-width list lines, and picks a picture for an item from its category and name. Load fills
 * m_items from a record, Add, Remove and ToggleCarried change the items, and Store hands them back
 * one kind at a time. Load and the three changing calls also adjust m_fWeight as they go, so the
 * total is never summed again between loads. The picture functions keep no state beyond two
 * constant tables: kCategoryPictures for a category itself, PictureTable for the items in it.
 */
#include "charupdate/rules/other_magic.h"

#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "treasure/engine/item_categories.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace charupdate {

namespace {

// Reads number 4 only; Add and ToggleCarried write the same number through the reference that
// Number returns.
int Location(const CID& item) {
    return item.Number(4);
}

// Three units of 1.5 pounds weigh 4.5. The package size plays no part here, though both line
// formats multiply the count by it.
float Units(const CID& item) {
    return static_cast<float>(item.m_nQuantity) * item.m_fWeight;
}

// Keywords of a category in the order they are tried, each with its picture.
struct Keyword {
    const char* word;
    int picture;
};
// The start picture serves when no keyword is found in the name; with 0 the result is then an
// empty string.
struct CategoryPictures {
    int code;
    int start; // 0: none
    std::vector<Keyword> keywords;
};

// The first keyword found wins, so a longer word has to stand before one it contains: "hourglass"
// (264) comes before "glass" (212), or an hourglass would show 212. The table is built on the
// first call and kept for the rest of the run.
const std::vector<CategoryPictures>& PictureTable() {
    static const std::vector<CategoryPictures> table = {
        {1,
         0,
         {{"bottle", 62},
          {"flask", 193},
          {"pouch", 379},
          {"haversack", 235},
          {"jug", 277},
          {"jar", 272},
          {"beaker", 38},
          {"purse", 382},
          {"bag", 12},
          {"decanter", 162},
          {"hole", 247},
          {"flatbox", 194},
          {"portmanteau", 378},
          {"identifier", 378}}},
        {2, 57, {}},
        {3,
         0,
         {{"boots", 61},
          {"bracers", 70},
          {"gloves", 217},
          {"gauntlets", 207},
          {"slippers", 449},
          {"fur", 201},
          {"robe", 398},
          {"school", 425}}},
        {4,
         0,
         {{"candle", 91},
          {"dust", 175},
          {"incense", 267},
          {"stone", 474},
          {"ointment", 333},
          {"powder", 380},
          {"glue", 218},
          {"solvent", 453},
          {"salve", 333},
          {"marble", 308}}},
        {5, 0, {{"cloak", 132}, {"robe", 398}, {"fur", 131}}},
        {6, 0, {{"girdle", 211}, {"hat", 234}, {"helm", 237}}},
        {7, 81, {{"brazier", 72}, {"broom", 81},   {"carpet", 99},     {"mattock", 309},
                 {"maul", 310},   {"mirror", 320}, {"spoon", 466},     {"rope", 402},
                 {"rug", 404},    {"saw", 420},    {"spade", 456},     {"crucible", 151},
                 {"kettle", 278}, {"forge", 199},  {"hourglass", 264}, {"glass", 212},
                 {"lens", 182},   {"mortar", 323}, {"mirror", 320},    {"cauldron", 107},
                 {"pick", 347},   {"locks", 300},  {"tapestry", 494},  {"watering", 511},
                 {"egg", 392},    {"compass", 151}}},
        {8,
         326,
         {{"amulet", 2},
          {"beads", 37},
          {"brooch", 80},
          {"gem", 208},
          {"jewel", 209},
          {"medallion", 315},
          {"necklace", 326},
          {"pearl", 343},
          {"periapt", 345},
          {"phylactery", 346},
          {"scarab", 424},
          {"talisman", 493}}},
        {9,
         0,
         {{"chime", 124},
          {"drums", 173},
          {"harp", 232},
          {"horn", 251},
          {"lyre", 302},
          {"pipes", 353}}},
        {10, 344, {{"oil", 62}}},
        {11, 395, {}},
        {12, 399, {}},
        {13, 427, {}},
        {14, 469, {}},
        // The apparatus keyword comes first; it is read from the catalogue.
        {15, 0, {{"parrot", 152},   {"boat", 54},         {"bowl", 69},       {"censor", 108},
                 {"crystal", 153},  {"cube", 154},        {"fortress", 156},  {"deck", 163},
                 {"eyes", 182},     {"figurine", 188},    {"horseshoe", 261}, {"iron bands", 271},
                 {"lens", 296},     {"feather", 184},     {"quiver", 386},    {"sheet", 433},
                 {"sphere", 460},   {"stone horse", 473}, {"well", 513},      {"wind fan", 516},
                 {"wings", 518},    {"cubic", 154},       {"palette", 336},   {"claw", 127},
                 {"contract", 339}, {"globe", 153},       {"egg", 392},       {"banner", 16},
                 {"liquid", 193},   {"mist", 193},        {"cart", 103},      {"canoe", 94},
                 {"prism", 381},    {"quill", 384},       {"saddle", 410},    {"time", 263},
                 {"quill", 384},    {"dimensional", 188}, {"chamber", 154},   {"spore", 380}}},
        {16, 508, {}},
        {19, 209, {}},
        {20, 494, {}}};
    return table;
}

CString PictureFile(int number) {
    CString file;
    file.Format("%d.BMP", number);
    return file;
}

} // namespace

// The precision in %-54.54s cuts a long name and the width pads a short one, so the columns after
// it start at the same place.
CString CatalogueLine(const CID& item) {
    CString line;
    line.Format("%-54.54s   %6.1f lbs      %5d XP        %2d     %2d     %2d    %2d    %2d    %2d",
                item.GetName().c_str(), static_cast<double>(item.m_fWeight), item.m_nXPValue,
                item.Number(30), item.Number(31), item.Number(32), item.Number(33), item.Number(34),
                item.Number(35));
    return line;
}

CString MagicLine(const CID& item) {
    // A package size of 0 or 1 leaves the quantity as it is: quantity 3 gives 30 with package 10,
    // but 3 with package 0.
    const int count = item.m_nPackage > 1 ? item.m_nQuantity * item.m_nPackage : item.m_nQuantity;
    CString line;
    line.Format("%-40.40s%3d", Trimmed(item.GetName()).c_str(), count);
    return line;
}

CString OwnedLine(const CID& item) {
    // Quantity and package both count as at least 1, so an item stored with quantity 0 shows 1
    // here, while MagicLine shows 0 for it.
    const int count = std::max(item.m_nQuantity, 1) * std::max(item.m_nPackage, 1);
    const int location = Location(item);
    // An item in a container falls into the last case and shows "No ". The three texts are equally
    // long because the format prints three characters.
    const char* carried = location == kLocationCarried ? "Yes"
                          : location == kLocationUnset ? "*  "
                                                       : "No ";
    CString line;
    line.Format("%-40.40s%2.2s      %3d        %3.3s", Trimmed(item.GetName()).c_str(), "  ", count,
                carried);
    return line;
}

// Forty is the name width in MagicLine and OwnedLine, so the three must change together. A name of
// 45 characters comes back as its first 40.
CString LineName(const CString& line) {
    return Trimmed(line.Left(40));
}

// Defined here rather than in the header because destroying the unique_ptr members needs the full
// CID type, which the header only declares.
COtherMagicItems::COtherMagicItems() = default;
COtherMagicItems::~COtherMagicItems() = default;

// The weight and the next key stay as they are; Load resets the weight itself. Keys go on
// counting, so a key held from before a reload matches no new item.
void COtherMagicItems::Clear() {
    m_items.clear();
}

void COtherMagicItems::Load(const CCharRecord& record) {
    Clear();
    m_fWeight = kClothing;
    // Keys are handed out in this order, armour first and magic items last, and OwnedLines shows
    // the same order until something is added.
    const std::pair<const CObArray*, Kind> lists[] = {{record.GetArmor(), kArmor},
                                                      {record.GetWeapons(), kWeapon},
                                                      {record.GetEquipment(), kEquipment},
                                                      {record.GetMagicItems(), kMagic}};
    for (const auto& [list, kind] : lists) {
        for (int i = 0; i < list->GetSize(); ++i) {
            // The cast yields null for an empty entry or an object of another type. Such an entry
            // gets no copy, so Store does not pass it back either.
            const auto* item = dynamic_cast<const CID*>(list->GetAt(i));
            if (!item)
                continue;
            auto copy = std::make_unique<CID>();
            *copy = *item;
            // An item inside a magic container weighs nothing here.
            if (Location(*copy) == kLocationCarried)
                m_fWeight += Units(*copy);
            m_items.push_back({m_nNextKey++, kind, std::move(copy)});
        }
    }
}

// Each kind is set even when none of its items is left, so a list emptied by Remove is passed on
// as an empty list.
void COtherMagicItems::Store(CCharRecord& record) const {
    for (Kind kind : {kMagic, kWeapon, kArmor, kEquipment}) {
        CObArray list;
        // The array only borrows the items; m_items goes on owning them, so the page can keep
        // working after a store.
        for (const Owned& owned : m_items)
            if (owned.kind == kind)
                list.Add(owned.item.get());
        switch (kind) {
        case kMagic:
            record.SetMagicItems(list);
            break;
        case kWeapon:
            record.SetWeapons(list);
            break;
        case kArmor:
            record.SetArmor(list);
            break;
        case kEquipment:
            record.SetEquipment(list);
            break;
        }
    }
}

// The pointer leads into m_items, so it must be used before the next push_back or erase, either of
// which can invalidate it.
COtherMagicItems::Owned* COtherMagicItems::Find(int key) {
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [key](const Owned& owned) { return owned.key == key; });
    return it == m_items.end() ? nullptr : &*it;
}

const CID* COtherMagicItems::Item(int key) const {
    for (const Owned& owned : m_items)
        if (owned.key == key)
            return owned.item.get();
    return nullptr;
}

int COtherMagicItems::Count(Kind kind) const {
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(),
                                          [kind](const Owned& o) { return o.kind == kind; }));
}

// Reads the item's present state, so Add and ToggleCarried call it after their change and Remove
// before its erase. The added and removed flags stay false for the caller to set.
COtherMagicItems::Change COtherMagicItems::Describe(const Owned& owned) const {
    Change change;
    change.key = owned.key;
    change.magic = owned.kind == kMagic;
    if (change.magic)
        change.magicLine = MagicLine(*owned.item);
    change.ownedLine = OwnedLine(*owned.item);
    return change;
}

COtherMagicItems::Change COtherMagicItems::Add(const CID& record, int code) {
    const CString name = Trimmed(record.GetName());
    Owned* owned = nullptr;
    // Only magic items are compared, so a weapon of the same name is left alone. The loop runs to
    // the end, and the last of several matches takes the unit.
    for (Owned& o : m_items)
        if (o.kind == kMagic && Trimmed(o.item->GetName()) == name)
            owned = &o;
    bool added = false;
    if (!owned) {
        auto copy = std::make_unique<CID>();
        *copy = record;
        // A new item is carried at once, whatever location the catalogue record held, so the
        // weight step below applies to it.
        copy->Number(4) = kLocationCarried;
        m_items.push_back({m_nNextKey++, kMagic, std::move(copy)});
        // Taken after the push_back, which may move the elements of the vector.
        owned = &m_items.back();
        added = true;
    }
    CID& item = *owned->item;
    item.m_nQuantity += 1;
    // Gems and objects of art get a text mark, while every other code sets the magical flag
    // instead.
    if (code == 19)
        item.SetStringA("gem");
    else if (code == 20)
        item.SetStringA("art");
    else
        item.m_nMagical = 1;
    // Only the one new unit is added: a third unit of 0.5 pounds adds 0.5, where Units would count
    // the first two again. A stack that is not carried grows without changing the weight.
    if (Location(item) == kLocationCarried)
        m_fWeight += item.m_fWeight;
    Change change = Describe(*owned);
    change.added = added;
    return change;
}

// Unlike ToggleCarried, this asks for the kind as well as the key, so the key of a weapon returns
// nothing and the weapon stays.
std::optional<COtherMagicItems::Change> COtherMagicItems::Remove(int key) {
    auto it = std::find_if(m_items.begin(), m_items.end(), [key](const Owned& owned) {
        return owned.key == key && owned.kind == kMagic;
    });
    if (it == m_items.end())
        return std::nullopt;
    // The lines and the weight are both read from the item, so these steps must come before the
    // erase destroys it.
    Change change = Describe(*it);
    change.removed = true;
    if (Location(*it->item) == kLocationCarried)
        m_fWeight -= Units(*it->item);
    m_items.erase(it);
    return change;
}

std::optional<COtherMagicItems::Change> COtherMagicItems::ToggleCarried(int key) {
    Owned* owned = Find(key);
    if (!owned)
        return std::nullopt;
    CID& item = *owned->item;
    int& location = item.Number(4);
    // The lines come back unchanged rather than as nothing, so the caller can tell such an item
    // from an unknown key.
    if (location == kLocationUnset)
        return Describe(*owned);
    // Over repeated calls a stack in a container goes from 3 to 0, then 1, then 0 again, and never
    // back to 3. Its weight counts only while the location is 1.
    if (location == kLocationCarried) {
        location = kLocationNotCarried;
        m_fWeight -= Units(item);
    } else if (location == kLocationInContainer) {
        // It weighed nothing here, so taking it out subtracts nothing.
        location = kLocationNotCarried;
    } else {
        location = kLocationCarried;
        m_fWeight += Units(item);
    }
    return Describe(*owned);
}

std::vector<COtherMagicItems::Line> COtherMagicItems::MagicLines() const {
    std::vector<Line> lines;
    for (const Owned& owned : m_items)
        if (owned.kind == kMagic)
            lines.push_back({owned.key, MagicLine(*owned.item)});
    return lines;
}

// Takes items of every kind, so a magic item has a line here and one in MagicLines, both under the
// same key.
std::vector<COtherMagicItems::Line> COtherMagicItems::OwnedLines() const {
    std::vector<Line> lines;
    for (const Owned& owned : m_items)
        lines.push_back({owned.key, OwnedLine(*owned.item)});
    return lines;
}

MagicMovement MagicPageMovement(float weight, int strength, int exceptional, int baseMove) {
    const auto result = chargen::MovementTable::Lookup(
        weight, strength, exceptional, baseMove, chargen::MovementTable::HighStrength::kOwnRows);
    MagicMovement movement;
    movement.rate = result.rate;
    for (int c = 0; c < chargen::MovementTable::kColumns; ++c) {
        // Either row may come back null, and its columns then show 0.
        movement.rates[c] = result.rates ? result.rates[c] : 0;
        movement.thresholds[c] = result.thresholds ? result.thresholds[c] : 0;
    }
    return movement;
}

// The category pictures by code.
constexpr std::pair<int, int> kCategoryPictures[] = {
    {1, 12},   {2, 57},   {3, 61},  {4, 91},   {5, 132},  {6, 211},
    {7, 62},   {8, 326},  {9, 325}, {10, 62},  {11, 395}, {12, 399},
    {13, 427}, {14, 469}, {15, 3},  {16, 508}, {19, 209}, {20, 494}};
constexpr int kFirstPicture = 399;

// A code without a pair, such as 17 or 18, gives an empty string.
CString CategoryPicture(int code) {
    for (const auto& [category, picture] : kCategoryPictures)
        if (category == code)
            return PictureFile(picture);
    return CString();
}

// Looks for words anywhere in the name. With code 7, "hourglass of sand" gives "264.BMP" and a
// name without a keyword gives the start picture "81.BMP"; with code 1, whose start is 0, a name
// without a keyword gives an empty string.
CString ItemPicture(const CString& name, int code, const CString& apparatus) {
    const std::string text = name.str();
    for (const CategoryPictures& category : PictureTable()) {
        if (category.code != code)
            continue;
        CString picture = category.start ? PictureFile(category.start) : CString();
        // A search for an empty string always succeeds, so without the IsEmpty test every item of
        // category 15 would show picture 3.
        if (code == 15 && !apparatus.IsEmpty() && text.find(apparatus.str()) != std::string::npos)
            return PictureFile(3);
        for (const Keyword& keyword : category.keywords)
            if (text.find(keyword.word) != std::string::npos)
                return PictureFile(keyword.picture);
        return picture;
    }
    return CString();
}

std::vector<MagicCategory> MagicPageCategories(bool gemsAndArt) {
    std::vector<MagicCategory> categories;
    for (const ItemCategoryEntry& entry : ItemCategoryLabels(!gemsAndArt)) {
        // The codes decide what is kept, so a label with any other code does not reach the combo.
        const bool wanted =
            gemsAndArt ? entry.code == 19 || entry.code == 20 : entry.code >= 1 && entry.code <= 16;
        if (wanted)
            categories.push_back({entry.label, entry.code});
    }
    return categories;
}

// A picture gets one entry for each use, so numbers repeat: 62 stands for categories 7 and 10 and
// for the keywords "bottle" and "oil".
std::vector<MagicPictureUse> MagicPagePictureUses() {
    std::vector<MagicPictureUse> uses;
    for (const auto& [code, picture] : kCategoryPictures)
        uses.push_back({picture, code, nullptr});
    for (const CategoryPictures& category : PictureTable()) {
        if (category.start)
            uses.push_back({category.start, category.code, ""});
        for (const Keyword& keyword : category.keywords)
            uses.push_back({keyword.picture, category.code, keyword.word});
    }
    return uses;
}

std::vector<int> MagicPagePictures() {
    std::vector<int> numbers = {kFirstPicture};
    for (const MagicPictureUse& use : MagicPagePictureUses())
        numbers.push_back(use.number);
    // std::unique removes only equal neighbours, so the sort has to come first.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

CString ApparatusKeyword(const std::vector<CString>& names) {
    const std::string prefix = "apparatus of ";
    for (const CString& name : names) {
        std::string text = Trimmed(name).str();
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for accented letters.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Searching back from position 0 matches only at the start: " Apparatus of X" gives "x",
        // while "Model apparatus of X" is passed over. The first name that fits ends the search.
        if (text.rfind(prefix, 0) == 0 && text.size() > prefix.size())
            return CString(text.substr(prefix.size()).c_str());
    }
    return CString();
}

} // namespace charupdate
