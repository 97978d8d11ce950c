#pragma once
// The treasure generator without a window: the presets, the result, the
// sub-tables and every roll. The Treasure dialog owns one and shows what it
// rolls; the encounter generator fills the letter counts and calls
// RollLetterCounts. The engine never seeds the random generator, so a
// caller that seeds gets a reproducible hoard.
//
// Every roll draws from the layer's rand() in the order the rules name its
// dice: dN is rand() % N + 1, one draw per die. A forced row or sub-table
// (m_forcedRow, m_forcedSubTable, 0 for none) stands in for its die without
// a draw.

#include "platform/core/collections.h"
#include "treasure/engine/new_table.h"
#include "treasure/engine/trea.h"
#include "treasure/engine/treasure_texts.h"
#include "treasure/engine/treasure_type.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CFileList;

class CTreasureEngine {
public:
    static constexpr int kSlots = 33;
    static constexpr int kLetters = 26;
    // Slots of the sub-tables, as the generators name them.
    enum Slot {
        kPotionA = 0,
        kPotionB = 1,
        kPotionC = 2,
        kScrollB = 4,
        kRingA = 5,
        kRingB = 6,
        kRod = 7,
        kStaff = 8,
        kWand = 9,
        kBook = 10,
        kJewelA = 11,
        kJewelB = 12,
        kCloak = 13,
        kBoots = 14,
        kGirdle = 15,
        kBag = 16,
        kCandle = 17,
        kHousehold = 18,
        kInstrument = 19,
        kWeirdA = 20,
        kWeirdB = 21,
        kArmor = 22,
    };
    // Category codes of the magic-item table.
    enum Category {
        kPotions = 5001,
        kScrolls,
        kRings,
        kRods,
        kStaves,
        kWands,
        kBooks,
        kJewelry,
        kCloaks,
        kBoots_,
        kGirdles,
        kBags,
        kCandles,
        kHousehold_,
        kInstruments,
        kWeird,
        kArmorCategory,
        kWeapons,
    };
    // The store name bound to a slot, or nullptr for a slot no name fills.
    static const char* SlotName(int slot);
    // The limits message the dialog shows when CheckLimits refuses.
    static constexpr const char* kLimitsMessage =
        "Treasure Generator Limits: Types A - I 100, Types J - P 10,000, Types Q - Z 500 ";

    // Presets filled, spell lists built, 33 empty sub-tables, scroll numbers 1.
    explicit CTreasureEngine(const CTreasureTexts& texts);
    CTreasureEngine(const CTreasureEngine&) = delete;
    CTreasureEngine& operator=(const CTreasureEngine&) = delete;

    // Binds the tables of the sub-table store: every name joins m_tableNames;
    // a name that equals a slot's (exactly, case included) and has a data
    // file opens into that slot; "Armor" takes the built-in armour kinds.
    void BindSubTables(CFileList& store);
    // Opens the sub-table store of the CD folder and binds it.
    void OpenSubTables();

    // One roll of letter `typeNumber` (1 = A to 26 = Z): copies its preset,
    // then replaces the result or adds to it. The caller checks the limits.
    void RollType(int typeNumber, bool accumulate);
    // TRUE when a roll of m_typeNumber's group may go ahead (never tested on
    // a letter-count run): A-I up to 100 rolls, J-P 10,000, Q-Z 500.
    bool CheckLimits() const;
    bool CheckLimits(int typeNumber) const;
    // The most rolls of type `typeNumber`'s group the limits allow (100,
    // 10,000 or 500); 0 for no type.
    static int MostRollsOf(int typeNumber);
    // Rolls each letter as often as m_runCounts says, accumulating, without
    // the limits' message; afterwards the record's totals are current. A
    // negative count rolls nothing, and a group rolls no more in all than
    // its limit (letters in order), so that no run takes long.
    void RollLetterCounts();
    // Empties the result, the counts and the totals; scroll numbers back to 1.
    void Clear();
    // Copies the run counts and the seven totals into the record.
    void SyncRecord();
    // Rebuilds m_letterSummary: "Ax2 Cx1 " for the letters rolled.
    void BuildLetterSummary();

    // The rolls, each drawing in the order its rule names.
    int RollCopper();
    int RollSilver();
    int RollGold();
    int RollPlatinum();
    int GenerateGems();
    CString GemDescription(int valueClass);
    int GenerateArt();
    int GenerateMagicItems();
    int RollMagicCategory();
    int GenerateItemOfCategory(int code);
    int GeneratePotion();
    int GenerateRing();
    int GenerateStaff();
    int GenerateTableItem(const CNewTable& table, const CString& categoryText);
    int AddChargesLine(int low, int high);
    int GenerateScroll();
    void AddWizardSpell(const CString& name, int level);
    void AddPriestSpell(const CString& name, int level);
    // Miscellaneous categories (codes 5008 to 5016).
    int GenerateMiscItem(int code);
    int GenerateArmor();
    int GenerateWeapon();

    const CNewTable& SubTable(int slot) const {
        return *m_subTables[static_cast<std::size_t>(slot)];
    }
    CNewTable& SubTable(int slot) { return *m_subTables[static_cast<std::size_t>(slot)]; }

    // What the dialog shows and the encounter generator reads and writes.
    CTrea m_trea;
    std::array<int, kLetters> m_runCounts{};
    CTreasureType m_currentType;
    std::array<CTreasureType, kLetters> m_presets;
    int m_typeNumber = 0;
    int m_letterCountRun = 0;
    int m_forcedRow = 0;
    int m_forcedSubTable = 0;
    int m_copperTotal = 0;
    int m_silverTotal = 0;
    int m_goldTotal = 0;
    int m_platinumTotal = 0;
    int m_artTotal = 0;
    int m_gemTotal = 0;
    int m_magicXPTotal = 0;
    int m_copperRoll = 0;
    int m_silverRoll = 0;
    int m_goldRoll = 0;
    int m_platinumRoll = 0;
    int m_wizardScrollNo = 1;
    int m_priestScrollNo = 1;
    CString m_letterSummary;
    CString m_valueText;
    CStringArray m_tableNames;
    std::array<CStringArray, 9> m_wizardSpells;
    std::array<CStringArray, 7> m_priestSpells;

private:
    int Die(int sides);
    int Percentile() { return Die(100); }
    int Between(int low, int high);
    // The d20 row of a sub-table and the d6 among sub-tables, or their forced values.
    int RowDie();
    int SubTableDie();
    // A kind's amount: a percentile roll (kept in *roll) strictly below the
    // chance gives min to max, any other roll 0.
    int ChancedAmount(int chance, int min, int max, int* roll = nullptr);
    void EmptyResultLists();
    void CopyTotalsToRecord();
    void BuildScrollSpellLists();
    CString DrawSpell(bool wizard, int level);
    // One result line and its value text, appended together.
    void AddLine(const CString& line, const CString& valueText);
    void AddDetail(const CString& line) { AddLine(line, "0"); }
    void AddDetailKinds(const char* prefix, const std::string& list, int first, int last,
                        const char* suffix = "");
    void PotionDetail(int table, int row);
    void RingDetail(int table, int row);
    void AddSpellStoring();
    // The detail rules of the miscellaneous rows: the item text and its
    // experience value before the main line, the detail lines after it.
    // Detail lines with their value texts, appended after the main line.
    using Details = std::vector<std::pair<CString, CString>>;
    void MiscRowRule(int slot, int row, CString& text, int& xp, Details& details,
                     const CString& valueText);
    void JewelryARule(int row, CString& text, int& xp, Details& details);
    void JewelryBRule(int row, CString& text, int& xp, Details& details);
    void CloakRule(int row, CString& text, int& xp, Details& details);
    void BootsRule(int row, CString& text, int& xp, Details& details, const CString& valueText);
    void BagOrCandleRule(int slot, int row, CString& text, int& xp, Details& details);
    void OtherMiscRule(int slot, int row, CString& text, int& xp, Details& details);
    void AddRobePatchLines(Details& details);
    void AddStoneLines(int stones, Details& details);
    std::array<int, 4> DrawDistinctEights();
    CString RollArmorBonus(int& xp);
    CString RollArmorPlus(int& xp);
    CString RollSpecialArmor(int& xp);
    CString RollArmorSize();
    CString RollWeaponBonus(int& xp);
    CString RollSwordKind();
    CString RollSwordBonus(int& xp);
    CString RollSpecialWeapon(int& xp, bool& marked);
    CString Kind(const std::string& list, int number) const { return m_texts.Kind(list, number); }

    const CTreasureTexts& m_texts;
    std::array<std::unique_ptr<CNewTable>, kSlots> m_subTables;
};
