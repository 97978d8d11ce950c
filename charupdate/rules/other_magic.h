#pragma once
// The other magic page without its windows. The page works on copies of
// the four item lists of the character record (magic items, weapons,
// armour, equipment): the user adds gems, objects of art and magic items
// from the catalogue, removes magic items again, and marks any owned item
// carried or not; the weight carried follows (5 pounds of clothing and
// the unit weight of every carried unit). Every line the page lists
// carries its item's key, so a line always acts on its own item, however
// long or alike the names.

#include "chargen/rules/movement_table.h"
#include "platform/core/cstring.h"

#include <memory>
#include <optional>
#include <vector>

class CID;
class CCharRecord;

namespace charupdate {

// Item locations (number 4).
inline constexpr int kLocationUnset = -1;
inline constexpr int kLocationNotCarried = 0;
inline constexpr int kLocationCarried = 1;
inline constexpr int kLocationInContainer = 3;

// The catalogue list's line: name as stored, unit weight, XP value and numbers 30 to 35.
CString CatalogueLine(const CID& item);
// The magic list's line: trimmed name and count.
CString MagicLine(const CID& item);
// The owned list's line: trimmed name, count and "Yes", "No " or "*  ".
CString OwnedLine(const CID& item);
// What a line names: its first 40 characters, trimmed.
CString LineName(const CString& line);

class COtherMagicItems {
public:
    enum Kind { kMagic, kWeapon, kArmor, kEquipment };
    struct Line {
        int key;
        CString text;
    };
    // What an add, remove or carried change did to the two lists.
    struct Change {
        int key = 0;
        bool added = false;   // a new item: its lines are new
        bool removed = false; // the item and its lines are gone
        bool magic = false;   // the item has a magic line
        CString magicLine, ownedLine;
    };
    static constexpr float kClothing = 5.0f;

    COtherMagicItems();
    ~COtherMagicItems();
    COtherMagicItems(const COtherMagicItems&) = delete;
    COtherMagicItems& operator=(const COtherMagicItems&) = delete;

    // Copies of the record's armour, weapons, equipment and magic items; the
    // weight carried is the clothing and every unit carried.
    void Load(const CCharRecord& record);
    // The record's magic items, weapons, armour and equipment from the copies.
    void Store(CCharRecord& record) const;
    void Clear();

    // One unit of a catalogue record of category `code` (19 gems, 20 art).
    Change Add(const CID& record, int code);
    // The whole stack of the magic item `key`; nothing when it is no magic item.
    std::optional<Change> Remove(int key);
    // Carried or not: a line showing "*  " stays; nothing for an unknown key.
    std::optional<Change> ToggleCarried(int key);

    // Lines in the order of the copies (the lists sort them themselves).
    std::vector<Line> MagicLines() const;
    std::vector<Line> OwnedLines() const;
    const CID* Item(int key) const;
    float WeightCarried() const { return m_fWeight; }
    void SetWeightCarried(float weight) { m_fWeight = weight; }
    int Count(Kind kind) const;

private:
    struct Owned {
        int key;
        Kind kind;
        std::unique_ptr<CID> item;
    };
    Owned* Find(int key);
    Change Describe(const Owned& owned) const;

    std::vector<Owned> m_items;
    int m_nNextKey = 1;
    float m_fWeight = kClothing;
};

// The weight as whole pounds (`whole` set) or hundredths.
inline int SplitWeight(float weight, int whole) {
    return chargen::WeightSplit(weight, whole);
}

// The movement displays of the page: the rate, the twelve rates of the
// base rate's row and the twelve weights of the Strength row.
struct MagicMovement {
    int rate = 0;
    int rates[chargen::MovementTable::kColumns] = {};
    int thresholds[chargen::MovementTable::kColumns] = {};
};
MagicMovement MagicPageMovement(float weight, int strength, int exceptional, int baseMove);

// The pictures: a category's ("12.BMP", ...), or none to keep the one shown;
// an item's by the keywords of its category (`name` lower-cased), or none.
// Category 15's first keyword is the inventor's name of its apparatus item,
// `apparatus` (lower case; empty: not tried).
CString CategoryPicture(int code);
CString ItemPicture(const CString& name, int code, const CString& apparatus);
// Every picture number the page may show, "399.BMP" (its first) included.
std::vector<int> MagicPagePictures();
// What each of those pictures stands for: a category's picture (`keyword`
// null), a category's starting picture for its items (`keyword` empty), or
// the picture of the items named with `keyword` (category 15's apparatus
// shows its category's picture).
struct MagicPictureUse {
    int number;
    int code;
    const char* keyword;
};
std::vector<MagicPictureUse> MagicPagePictureUses();
// The inventor's name in the name of the apparatus item among `names`
// ("Apparatus of X"), lower-cased; empty when no name is one.
CString ApparatusKeyword(const std::vector<CString>& names);

// The combo's categories: the sixteen magic item categories (codes 1 to
// 16), or gems and objects of art (19 and 20), with their texts.
struct MagicCategory {
    const char* text;
    int code;
};
std::vector<MagicCategory> MagicPageCategories(bool gemsAndArt);

} // namespace charupdate
