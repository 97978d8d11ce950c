/*
 * Reads, writes and copies encounter templates with the leaders, items and weapon rows they hold.
 * Loading ends with a pass that forces each checked value into the range its dialog takes, and the
 * outcome travels through a flag on the document: opening clears it, Serialize sets it, and
 * opening then tells the user if something was cut. The stream carries bare values in a fixed
 * order, so the storing and loading halves have to change together. A template owns its leaders
 * and items, which is why copying makes new ones and both loading and destruction delete the old.
 */
#include "encounters/engine/enc_template.h"

#include "encounters/engine/entry_ranges.h"
#include "platform/core/message_box.h"
#include "treasure/engine/treasure_engine.h"

#include <algorithm>
#include <climits>

namespace {

// Values beyond what the template dialogs accept are held to their ranges
// as a template is read, so that no file makes generation run long, the
// sheet print what no dialog would take, or a generated entry open in its
// dialog with a value the dialog refuses. Whether any was cut.
class DialogRangeHold {
public:
    bool Cut() const { return m_cut; }

    // With the default low a negative value becomes 0. The low end must not exceed the high one,
    // as std::clamp requires.
    void Number(int& value, int high, int low = 0) { Set(value, std::clamp(value, low, high)); }
    void Name(CString& name, int length) {
        if (name.GetLength() > length)
            Set(name, name.Left(length));
    }
    // Only an upper limit is needed: the percents are unsigned, so a negative number written to a
    // file arrives as a huge one and is cut here too.
    void Percents(CDWordArray& percents) {
        for (int row = 0; row < percents.GetSize(); ++row)
            if (percents[row] > static_cast<DWORD>(encounters::kPercentHigh))
                Set(percents[row], static_cast<DWORD>(encounters::kPercentHigh));
    }

private:
    // The flag rises only when a value really changes and never falls again, so one cut among many
    // values is enough for the message.
    template <class T> void Set(T& value, const T& held) {
        if (value == held)
            return;
        value = held;
        m_cut = true;
    }
    bool m_cut = false;
};

// Each value is held on its own; a lowest number above its highest stays so, and generation's
// RollBetween then uses the lowest.
bool HoldToDialogRanges(CEnc& encounter) {
    using namespace encounters;
    DialogRangeHold hold;
    hold.Number(encounter.m_nMinAppearing, kMaxAppearingHigh);
    hold.Number(encounter.m_nMaxAppearing, kMaxAppearingHigh);
    hold.Number(encounter.m_nTreasureGold, kTemplateGoldHigh);
    hold.Percents(encounter.m_weaponPercents);
    // A letter never rolls more than the treasure engine's limit of its group.
    for (std::size_t letter = 0; letter < encounter.m_letterCounts.size(); ++letter)
        hold.Number(encounter.m_letterCounts[letter],
                    CTreasureEngine::MostRollsOf(static_cast<int>(letter) + 1));
    for (CObject* object : encounter.m_leaders) {
        auto& leader = *static_cast<CLeader*>(object);
        hold.Name(leader.m_strName, kLeaderNameLength);
        // Only negative percents are changed. One above 100 passes, and since generation draws 0
        // to 100 and compares with at or below, it means present every time.
        hold.Number(leader.m_nPercent, INT_MAX);
        hold.Number(leader.m_nMinAppearing, kLeaderAppearingHigh);
        hold.Number(leader.m_nMaxAppearing, kLeaderAppearingHigh);
        hold.Number(leader.m_nPerMonsters, kMaxAppearingHigh);
        hold.Number(leader.m_nHitDice, kHitDiceHigh);
        // The bonus may be negative, so its range reaches equally far below zero; the default low
        // would turn every penalty into 0.
        hold.Number(leader.m_nHitDiceBonus, kHitDiceBonusHigh, -kHitDiceBonusHigh);
        for (int* level : {&leader.m_nLevelFrom1, &leader.m_nLevelTo1, &leader.m_nLevelFrom2,
                           &leader.m_nLevelTo2, &leader.m_nLevelFrom3, &leader.m_nLevelTo3})
            hold.Number(*level, kLevelHigh);
        hold.Number(leader.m_nArmorClass, kLeaderArmorClassHigh, kLeaderArmorClassLow);
        hold.Number(leader.m_nThac0, kThac0High);
        hold.Number(leader.m_nXp, kLeaderXpHigh);
        hold.Number(leader.m_nTreasureGold, kLeaderGoldHigh);
        hold.Percents(leader.m_weaponPercents);
    }
    for (CObject* object : encounter.m_items) {
        auto& item = *static_cast<CItem*>(object);
        hold.Name(item.m_strName, kItemNameLength);
        hold.Number(item.m_nPercent, kPercentHigh, kPercentLow);
        hold.Number(item.m_nNumber, kItemNumberHigh);
        hold.Number(item.m_nMaxNumber, kItemNumberHigh);
        hold.Number(item.m_nPerMonsters, kItemNumberHigh);
        hold.Number(item.m_nGoldValue, kItemNumberHigh);
    }
    return hold.Cut();
}

} // namespace

// Leaders and items are stored as objects inside a template's archive, so their classes carry a
// schema number. CEnc is the document that does the reading and needs none.
const CRuntimeClass CLeader::runtimeClass =
    CRuntimeClass::Serial<CLeader>("CLeader", CLeader::kSchema, &CObject::runtimeClass);
const CRuntimeClass CItem::runtimeClass =
    CRuntimeClass::Serial<CItem>("CItem", CItem::kSchema, &CObject::runtimeClass);
const CRuntimeClass CEnc::runtimeClass =
    CRuntimeClass::Dynamic<CEnc>("CEnc", &CDocument::runtimeClass);

CString CWeaponRows::Weapon2(int row) const {
    return weapon2->GetAt(row);
}

CString CWeaponRows::Weapon3(int row) const {
    return weapon3->GetAt(row);
}

// A row without a stored percent counts as 100. With three rows and two percents, row 2 gives 100,
// which BuildMonsterEntries takes as the full number of monsters.
int CWeaponRows::Percent(int row) const {
    return row < percents->GetSize() ? static_cast<int>(percents->GetAt(row)) : 100;
}

// --- CLeader ---

void CLeader::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName << m_nMinAppearing << m_nMaxAppearing << m_strMonsterType << m_strClass
           << m_nPercent << m_nPerMonsters << m_bMayBeReplaced << m_nArmorClass << m_nThac0
           << m_nHitDice << m_nHitDiceBonus << m_nLevelFrom1 << m_nLevelTo1 << m_nLevelFrom2
           << m_nLevelTo2 << m_nLevelFrom3 << m_nLevelTo3 << m_strDamage << m_strTreasureText
           << m_nTreasureGold << m_nXp;
    } else {
        // The lowest number appearing comes before the highest here, while CEnc and CItem stream
        // the highest first. Both are plain ints, so a swap would read without an error and
        // exchange the limits.
        ar >> m_strName >> m_nMinAppearing >> m_nMaxAppearing >> m_strMonsterType >> m_strClass >>
            m_nPercent >> m_nPerMonsters >> m_bMayBeReplaced >> m_nArmorClass >> m_nThac0 >>
            m_nHitDice >> m_nHitDiceBonus >> m_nLevelFrom1 >> m_nLevelTo1 >> m_nLevelFrom2 >>
            m_nLevelTo2 >> m_nLevelFrom3 >> m_nLevelTo3 >> m_strDamage >> m_strTreasureText >>
            m_nTreasureGold >> m_nXp;
    }
    // The arrays handle both directions themselves. Their order, with the first weapons after the
    // percents, is part of the file format; exchanging two text arrays would still load but put
    // the texts in the wrong lists.
    m_weapon2.Serialize(ar);
    m_weapon3.Serialize(ar);
    m_weaponPercents.Serialize(ar);
    m_weapon1.Serialize(ar);
    m_armor.Serialize(ar);
    m_equipment.Serialize(ar);
    m_spells.Serialize(ar);
}

// Copy replaces what the target's arrays held, so a leader that is already filled can be
// overwritten.
void CLeader::CopyFrom(const CLeader& src) {
    m_nTreasureGold = src.m_nTreasureGold;
    m_nHitDiceBonus = src.m_nHitDiceBonus;
    m_nHitDice = src.m_nHitDice;
    m_nXp = src.m_nXp;
    m_nThac0 = src.m_nThac0;
    m_nArmorClass = src.m_nArmorClass;
    m_bMayBeReplaced = src.m_bMayBeReplaced;
    m_nPerMonsters = src.m_nPerMonsters;
    m_nPercent = src.m_nPercent;
    m_nMinAppearing = src.m_nMinAppearing;
    m_nMaxAppearing = src.m_nMaxAppearing;
    m_nLevelFrom1 = src.m_nLevelFrom1;
    m_nLevelTo1 = src.m_nLevelTo1;
    m_nLevelFrom2 = src.m_nLevelFrom2;
    m_nLevelTo2 = src.m_nLevelTo2;
    m_nLevelFrom3 = src.m_nLevelFrom3;
    m_nLevelTo3 = src.m_nLevelTo3;
    m_strTreasureText = src.m_strTreasureText;
    m_strDamage = src.m_strDamage;
    m_strClass = src.m_strClass;
    m_strMonsterType = src.m_strMonsterType;
    m_strName = src.m_strName;
    m_spells.Copy(src.m_spells);
    m_equipment.Copy(src.m_equipment);
    m_armor.Copy(src.m_armor);
    m_weapon1.Copy(src.m_weapon1);
    m_weapon2.Copy(src.m_weapon2);
    m_weapon3.Copy(src.m_weapon3);
    m_weaponPercents.Copy(src.m_weaponPercents);
}

// --- CItem ---

void CItem::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_strName << m_nMaxNumber << m_nNumber << m_nPerMonsters << m_nPercent
           << m_nGoldValue;
    else
        ar >> m_strName >> m_nMaxNumber >> m_nNumber >> m_nPerMonsters >> m_nPercent >>
            m_nGoldValue;
}

// Generation copies a template's item this way and then overwrites m_nNumber with the quantity it
// rolled; the other fields stay those of the template.
void CItem::CopyFrom(const CItem& src) {
    m_nGoldValue = src.m_nGoldValue;
    m_nMaxNumber = src.m_nMaxNumber;
    m_nNumber = src.m_nNumber;
    m_nPerMonsters = src.m_nPerMonsters;
    m_nPercent = src.m_nPercent;
    m_strName = src.m_strName;
}

// --- CEnc ---

CEnc::~CEnc() {
    // The arrays hold plain pointers, so the objects have to be deleted here. A leader or item
    // must therefore belong to one template only.
    DeleteObjects(m_leaders);
    DeleteObjects(m_items);
}

BOOL CEnc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CEnc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName << m_strTreasureText << m_nMaxAppearing << m_nMinAppearing
           << m_nTreasureGold;
        for (int count : m_letterCounts)
            ar << count;
    } else {
        ar >> m_strName >> m_strTreasureText >> m_nMaxAppearing >> m_nMinAppearing >>
            m_nTreasureGold;
        for (int& count : m_letterCounts)
            ar >> count;
    }
    m_monsters.Serialize(ar);
    m_traps.Serialize(ar);
    // The weapon rows are split in the file: the first weapons come before the leaders and items,
    // the percents and the other two weapons after them.
    m_weapon1.Serialize(ar);
    if (ar.IsStoring()) {
        WriteObjectList(ar, m_leaders);
        WriteObjectList(ar, m_items);
    } else {
        // A template opened twice must not keep the first file's entries.
        DeleteObjects(m_leaders);
        DeleteObjects(m_items);
        ReadObjectList(ar, m_leaders, RUNTIME_CLASS(CLeader));
        ReadObjectList(ar, m_items, RUNTIME_CLASS(CItem));
    }
    m_weaponPercents.Serialize(ar);
    m_weapon2.Serialize(ar);
    m_weapon3.Serialize(ar);
    // Has to wait for the last read: the leaders, items and weapon percents it checks arrive at
    // different points of the stream.
    if (!ar.IsStoring())
        m_bValuesHeld = HoldToDialogRanges(*this);
}

BOOL CEnc::OnOpenDocument(const char* path) {
    // Cleared before the base class opens the file, because that runs Serialize, which sets it. A
    // file that fails before the check then leaves no result of an earlier one behind.
    m_bValuesHeld = false;
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    // Asked only after a successful read, when the name in the message is the one from the file.
    // The cuts are made in memory; the file is not rewritten here.
    if (m_bValuesHeld) {
        CString text;
        text.Format("Some values of the encounter template \"%s\" were beyond what its dialogs "
                    "accept and have been cut to fit them.",
                    m_strName.c_str());
        VyxMessageBox(text, "Encounter Template", MB_OK | MB_ICONINFORMATION);
    }
    return TRUE;
}

// Meant for an empty target: single values are overwritten, but lists are added to. A target with
// 2 monsters given a source with 3 ends with 5, and its leaders and items grow likewise.
void CEnc::CopyFrom(const CEnc& src) {
    m_nMinAppearing = src.m_nMinAppearing;
    m_nMaxAppearing = src.m_nMaxAppearing;
    m_nTreasureGold = src.m_nTreasureGold;
    m_strTreasureText = src.m_strTreasureText;
    m_strName = src.m_strName;
    m_traps.Append(src.m_traps);
    m_weapon1.Append(src.m_weapon1);
    m_weapon2.Append(src.m_weapon2);
    m_weapon3.Append(src.m_weapon3);
    m_monsters.Append(src.m_monsters);
    m_weaponPercents.Append(src.m_weaponPercents);
    // New objects are made because each template deletes its own; sharing the pointers would
    // delete them twice.
    for (CObject* object : src.m_leaders) {
        auto* leader = new CLeader;
        leader->CopyFrom(*static_cast<const CLeader*>(object));
        m_leaders.Add(leader);
    }
    for (CObject* object : src.m_items) {
        auto* item = new CItem;
        item->CopyFrom(*static_cast<const CItem*>(object));
        m_items.Add(item);
    }
    m_letterCounts = src.m_letterCounts;
}
