/*
 * Moves the live character between memory and an archive. Serialize finds the host of the
 * character, then either writes its record directly or has Load read into a scratch record and
 * replace the live one afterwards. Both directions run CharacterFile::Transfer, whose order of
 * statements is the file's layout. Loading relies on the record copying the object lists it is
 * given, because the lists read from the archive are deleted when the CharacterFile goes.
 */
#include "records/char_document.h"

#include "records/catalogue_item.h"
#include "records/spell.h"

#include <memory>
#include <vector>

const CRuntimeClass CVYXP1Doc::runtimeClass =
    CRuntimeClass::Dynamic<CVYXP1Doc>("CVYXP1Doc", &CDocument::runtimeClass);

namespace {

// The character file, item by item. The same sequence writes the file from
// a record and reads it into one, so the two directions cannot drift apart.
// Reading passes every value through the record's setters; the lists read
// from the file are kept until the whole file has been read, then deleted.
class CharacterFile {
public:
    // Keeps references only, so the archive, record and flags must outlive this object; both uses
    // below make it a temporary for a single Transfer call.
    CharacterFile(CArchive& ar, CCharRecord& record, CClassGroupFlags& flags)
        : m_ar(ar), m_record(record), m_flags(flags) {}
    // Runs as well when reading throws halfway, so the objects read up to then are freed. The
    // record's item and spell book lists hold their own copies and are not touched. After storing
    // there is nothing to delete.
    ~CharacterFile() {
        for (auto& list : m_loadedLists)
            DeleteObjects(*list);
    }
    CharacterFile(const CharacterFile&) = delete;
    CharacterFile& operator=(const CharacterFile&) = delete;

    // Must run once per archive, from the start of the character's data to its end: the items are
    // told apart by position alone.
    void Transfer();

private:
    using IntGetter = int (CCharRecord::*)() const;
    using IntSetter = void (CCharRecord::*)(int);
    using StringGetter = CString (CCharRecord::*)() const;
    using StringSetter = void (CCharRecord::*)(CString);
    using StringsGetter = const CStringArray* (CCharRecord::*)() const;
    using StringsSetter = void (CCharRecord::*)(const CStringArray&);
    using ListGetter = const CObArray* (CCharRecord::*)() const;
    using ListSetter = void (CCharRecord::*)(const CObArray&);
    using EntrySetter = void (CCharRecord::*)(int, int);

    // The getter serves storing and the setter loading, so a pair that names two different fields
    // would move a value from one to the other across a save and a load.
    void Int(IntGetter get, IntSetter set) {
        if (m_ar.IsStoring()) {
            m_ar << (m_record.*get)();
        } else {
            int value = 0;
            m_ar >> value;
            (m_record.*set)(value);
        }
    }
    // Goes through the pairs in the order written. The grouping has no effect on the file: one
    // call with three pairs equals three calls of Int.
    void Ints(std::initializer_list<std::pair<IntGetter, IntSetter>> items) {
        for (const auto& [get, set] : items)
            Int(get, set);
    }
    // A value read and written in place (flags and tables).
    void Raw(int& value) {
        if (m_ar.IsStoring())
            m_ar << value;
        else
            m_ar >> value;
    }
    // Writes straight from the table but reads through the setter, which takes the value first and
    // the index second.
    void Entry(int* table, EntrySetter set, int index) {
        if (m_ar.IsStoring()) {
            m_ar << table[index];
        } else {
            int value = 0;
            m_ar >> value;
            (m_record.*set)(value, index);
        }
    }
    void String(StringGetter get, StringSetter set) {
        if (m_ar.IsStoring()) {
            m_ar << (m_record.*get)();
        } else {
            CString value;
            m_ar >> value;
            (m_record.*set)(value);
        }
    }
    void Strings(StringsGetter get, StringsSetter set) {
        if (m_ar.IsStoring()) {
            // Serialize is not const because the same method also loads; when storing it only
            // writes the strings out, so the cast does not lead to a change of the record.
            const_cast<CStringArray*>((m_record.*get)())->Serialize(m_ar);
        } else {
            // This list ends with the block, so the setter has to take copies of its strings and
            // not keep a reference.
            CStringArray list;
            list.Serialize(m_ar);
            (m_record.*set)(list);
        }
    }
    // `cls` is the class expected of the entries when reading; writing doesn't use it.
    void List(ListGetter get, ListSetter set, const CRuntimeClass* cls) {
        if (m_ar.IsStoring()) {
            WriteObjectList(m_ar, *(m_record.*get)());
        } else {
            // The list is put among the kept ones before it is filled, so that the destructor
            // finds its entries even if ReadObjectList throws partway.
            m_loadedLists.push_back(std::make_unique<CObArray>());
            CObArray& list = *m_loadedLists.back();
            ReadObjectList(m_ar, list, cls);
            (m_record.*set)(list);
        }
    }
    void Items(ListGetter get, ListSetter set) { List(get, set, RUNTIME_CLASS(CID)); }

    CArchive& m_ar;
    CCharRecord& m_record;
    CClassGroupFlags& m_flags;
    std::vector<std::unique_ptr<CObArray>> m_loadedLists;
};

// Adding, removing or moving a statement here shifts each item behind it, and files already saved
// would then be read into the wrong fields. A change of type does the same when it changes the
// number of bytes.
void CharacterFile::Transfer() {
    using R = CCharRecord;
    CCharRecord& r = m_record;

    String(&R::GetName, &R::SetName);
    // The flags belong to the host and not to the record, so they have no setters and are read in
    // place. On loading, m_flags is a copy held by Load, not the host's own flags.
    for (int* flag :
         {&m_flags.m_nRogueGroup, &m_flags.m_nWizardGroup, &m_flags.m_nThief, &m_flags.m_nBard,
          &m_flags.m_nFighter, &m_flags.m_nRanger, &m_flags.m_nPriestGroup})
        Raw(*flag);
    Ints({{&R::GetStrength, &R::SetStrength},
          {&R::GetExceptionalStrength, &R::SetExceptionalStrength},
          {&R::GetDexterity, &R::SetDexterity},
          {&R::GetConstitution, &R::SetConstitution},
          {&R::GetIntelligence, &R::SetIntelligence},
          {&R::GetWisdom, &R::SetWisdom},
          {&R::GetCharisma, &R::SetCharisma},
          {&R::GetBaseArmorClass, &R::SetBaseArmorClass},
          {&R::GetAge, &R::SetAge},
          {&R::GetBaseMove, &R::SetBaseMove},
          {&R::GetSaveBreathWeapon, &R::SetSaveBreathWeapon}});
    String(&R::GetClassName, &R::SetClassName);
    String(&R::GetAlignment, &R::SetAlignment);
    Ints({{&R::GetStrengthDamageBonus, &R::SetStrengthDamageBonus},
          {&R::GetDexterityModifiedAC, &R::SetDexterityModifiedAC}});
    String(&R::GetGender, &R::SetGender);
    Ints({{&R::GetFundsLeftCopper, &R::SetFundsLeftCopper},
          {&R::GetFundsLeftGold, &R::SetFundsLeftGold},
          {&R::GetHeight, &R::SetHeight},
          {&R::GetHitPoints, &R::SetHitPoints},
          {&R::GetLevel1, &R::SetLevel1},
          {&R::GetLevel2, &R::SetLevel2},
          {&R::GetLevel3, &R::SetLevel3},
          {&R::GetUpdatePageValue, &R::SetUpdatePageValue},
          {&R::GetSaveParalyzation, &R::SetSaveParalyzation},
          {&R::GetMeleeThac0, &R::SetMeleeThac0},
          {&R::GetMissileThac0, &R::SetMissileThac0},
          {&R::GetSavePetrification, &R::SetSavePetrification}});
    String(&R::GetRace, &R::SetRace);
    Ints({{&R::GetSaveRodStaffWand, &R::SetSaveRodStaffWand},
          {&R::GetSaveSpell, &R::SetSaveSpell},
          {&R::GetBaseThac0, &R::SetBaseThac0},
          {&R::GetWeight, &R::SetWeight},
          {&R::GetExperience, &R::SetExperience},
          {&R::GetRangerMoveSilently, &R::SetRangerMoveSilently},
          {&R::GetRangerHideInShadows, &R::SetRangerHideInShadows},
          {&R::GetPickPockets, &R::SetPickPockets},
          {&R::GetOpenLocks, &R::SetOpenLocks},
          {&R::GetFindRemoveTraps, &R::SetFindRemoveTraps},
          {&R::GetMoveSilently, &R::SetMoveSilently},
          {&R::GetHideInShadows, &R::SetHideInShadows},
          {&R::GetDetectNoise, &R::SetDetectNoise},
          {&R::GetClimbWalls, &R::SetClimbWalls},
          {&R::GetReadLanguages, &R::SetReadLanguages}});
    // The array's declared length decides how many numbers the file holds here, so changing it in
    // the record changes the file layout.
    for (int& adjustment : r.m_wornAdjustments)
        Raw(adjustment);
    Strings(&R::GetWeaponProficiencies, &R::SetWeaponProficiencies);
    Strings(&R::GetWeaponSpecializations, &R::SetWeaponSpecializations);
    Strings(&R::GetNonweaponProficiencies, &R::SetNonweaponProficiencies);
    String(&R::GetSkillSystem, &R::SetSkillSystem);
    Strings(&R::GetSecondarySkills, &R::SetSecondarySkills);
    Strings(&R::GetWizardSpellPageList, &R::SetWizardSpellPageList);
    Strings(&R::GetStringListB, &R::SetStringListB);
    Strings(&R::GetArmorPageList, &R::SetArmorPageList);
    // Items lists hold CID objects; the record makes its own copies of them while the ones read
    // wait for the destructor.
    Items(&R::GetArmor, &R::SetArmor);
    Items(&R::GetWeapons, &R::SetWeapons);
    Items(&R::GetEquipment, &R::SetEquipment);
    Items(&R::GetItemListA, &R::SetItemListA);
    Items(&R::GetItemListB, &R::SetItemListB);
    Items(&R::GetItemListC, &R::SetItemListC);
    Items(&R::GetWizardSpellPageItems, &R::SetWizardSpellPageItems);
    Items(&R::GetMagicItems, &R::SetMagicItems);
    Strings(&R::GetWeaponPageList, &R::SetWeaponPageList);
    // Written out by hand because this setter takes a second argument and so doesn't fit Strings.
    // The 1 makes it replace the list: the scratch record starts with the live character's lines,
    // and appending would put the file's lines behind them.
    if (m_ar.IsStoring()) {
        const_cast<CStringArray*>(r.GetEquipmentPageListCopy())->Serialize(m_ar);
    } else {
        CStringArray list;
        list.Serialize(m_ar);
        r.SetEquipmentPageListCopy(list, 1);
    }
    Strings(&R::GetEquipmentPageList, &R::SetEquipmentPageList);
    Strings(&R::GetStringListI, &R::SetStringListI);
    Strings(&R::GetCarryListA, &R::SetCarryListA);
    Strings(&R::GetWornItemNames, &R::SetWornItemNames);
    Strings(&R::GetWornItemLines, &R::SetWornItemLines);
    Strings(&R::GetReadiedItemLines, &R::SetReadiedItemLines);
    Strings(&R::GetReadiedItemNames, &R::SetReadiedItemNames);
    Strings(&R::GetCarryListB, &R::SetCarryListB);
    Strings(&R::GetStringListC, &R::SetStringListC);
    Strings(&R::GetStringListD, &R::SetStringListD);
    Strings(&R::GetStringListE, &R::SetStringListE);
    Strings(&R::GetStringListF, &R::SetStringListF);
    Strings(&R::GetStringListG, &R::SetStringListG);
    Strings(&R::GetStringListH, &R::SetStringListH);
    String(&R::GetTextA, &R::SetTextA);
    String(&R::GetTextB, &R::SetTextB);
    String(&R::GetTextC, &R::SetTextC);
    String(&R::GetTextD, &R::SetTextD);
    String(&R::GetTextE, &R::SetTextE);
    String(&R::GetTextF, &R::SetTextF);
    // Three counters are stored, as many as CCharRecord::Clear and CopyFrom handle; the fourth is
    // not part of the file.
    for (int i = 0; i < 3; ++i)
        Raw(r.m_classCounters[i]);
    // The tables are interleaved: entry 0 of A, B and C, then entry 1 of each, up to entry 99, 300
    // numbers in all. Three separate loops would give another layout. m_hitPointTableD is not
    // stored, so a load leaves it with the live record's values.
    for (int i = 0; i < 100; ++i) {
        Entry(r.m_hitPointTableA, &R::SetTableAEntry, i);
        Entry(r.m_hitPointTableB, &R::SetTableBEntry, i);
        Entry(r.m_hitPointTableC, &R::SetTableCEntry, i);
    }
    String(&R::GetHistory, &R::SetHistory);
    Ints({{&R::GetReadiedWeaponMode, &R::SetReadiedWeaponMode},
          {&R::GetCarryValueC, &R::SetCarryValueC}});
    String(&R::GetEncumberedMove, &R::SetEncumberedMove);
    Strings(&R::GetStringListA, &R::SetStringListA);
    Ints({{&R::GetCarryValueA, &R::SetCarryValueA}, {&R::GetCarryValueB, &R::SetCarryValueB}});
    // Ten specialization numbers come first, then ten proficiency numbers; swapping the loops
    // would exchange the two tables on reading.
    for (int i = 0; i < 10; ++i)
        Entry(r.m_weaponSpecIds, &R::SetWeaponSpecId, i);
    for (int i = 0; i < 10; ++i)
        Entry(r.m_weaponProfIds, &R::SetWeaponProfId, i);
    Ints({{&R::GetBasePickPockets, &R::SetBasePickPockets},
          {&R::GetBaseOpenLocks, &R::SetBaseOpenLocks},
          {&R::GetBaseFindRemoveTraps, &R::SetBaseFindRemoveTraps},
          {&R::GetBaseMoveSilently, &R::SetBaseMoveSilently},
          {&R::GetBaseHideInShadows, &R::SetBaseHideInShadows},
          {&R::GetBaseDetectNoise, &R::SetBaseDetectNoise},
          {&R::GetBaseClimbWalls, &R::SetBaseClimbWalls},
          {&R::GetBaseReadLanguages, &R::SetBaseReadLanguages},
          {&R::GetMaxHitPoints, &R::SetMaxHitPoints},
          {&R::GetGoldPieces, &R::SetGoldPieces},
          {&R::GetSilverPieces, &R::SetSilverPieces},
          {&R::GetCopperPieces, &R::SetCopperPieces},
          {&R::GetArmorClass, &R::SetArmorClass},
          {&R::GetReadiedMeleeThac0, &R::SetReadiedMeleeThac0},
          {&R::GetReadiedMissileThac0, &R::SetReadiedMissileThac0}});
    // As with the worn adjustments, the declared length of this array is part of the layout.
    for (int& points : r.m_thiefSkillFloors)
        Raw(points);
    Ints({{&R::GetPlatinumPieces, &R::SetPlatinumPieces},
          {&R::GetElectrumPieces, &R::SetElectrumPieces}});
    Items(&R::GetMemorizedPriestSpells, &R::SetMemorizedPriestSpells);
    Items(&R::GetMemorizedPaladinRangerSpells, &R::SetMemorizedPaladinRangerSpells);
    Strings(&R::GetInventoryLines, &R::SetInventoryLines);
    String(&R::GetPortraitFile, &R::SetPortraitFile);
    // Spell books are the one list here with entries of a class other than CID, so List is called
    // directly with their class.
    List(&R::GetSpellBooks, &R::SetSpellBooks, RUNTIME_CLASS(CSpellBook));
    Items(&R::GetSpellBookItems, &R::SetSpellBookItems);
    Items(&R::GetMemorizedWizardSpells, &R::SetMemorizedWizardSpells);
    // The fourth level is stored here, far from the other three, and has to stay here for the
    // positions to agree.
    Int(&R::GetLevel4, &R::SetLevel4);
    String(&R::GetReadiedTextA, &R::SetReadiedTextA);
    String(&R::GetReadiedTextB, &R::SetReadiedTextB);
    // The off-hand values go in the order B, A, C; putting them in alphabetical order would
    // exchange A and B in files already saved.
    Ints({{&R::GetSecondMeleeThac0, &R::SetSecondMeleeThac0},
          {&R::GetSecondMissileThac0, &R::SetSecondMissileThac0},
          {&R::GetOffhandValueB, &R::SetOffhandValueB},
          {&R::GetOffhandValueA, &R::SetOffhandValueA},
          {&R::GetOffhandValueC, &R::SetOffhandValueC}});
}

} // namespace

// Asks the views in order and takes the first that is also an ICharacterHost. The answer can
// change when views are attached or removed, so callers ask again instead of keeping the
// reference.
ICharacterHost& CVYXP1Doc::GetCharacterHost() {
    for (IDocumentView* view : m_views) {
        if (auto* host = dynamic_cast<ICharacterHost*>(view))
            return *host;
    }
    return m_ownCharacter;
}

void CVYXP1Doc::Serialize(CArchive& ar) {
    // Looked up once, so that the record and the flags come from the same host.
    ICharacterHost& host = GetCharacterHost();
    if (ar.IsStoring()) {
        CharacterFile(ar, host.GetCharRecord(), host.GetClassGroupFlags()).Transfer();
        return;
    }
    // An archive without a document gets this one before anything is read; one that is already set
    // stays.
    if (!ar.m_pDocument)
        ar.m_pDocument = this;
    Load(ar, host);
}

// If the archive throws while being read, control leaves before the live record or the host's
// flags are touched.
void CVYXP1Doc::Load(CArchive& ar, ICharacterHost& host) {
    CCharRecord& live = host.GetCharRecord();
    // The scratch record starts as a copy of the live one, so the fields the
    // file does not hold keep their values.
    CCharRecord scratch;
    scratch.CopyFrom(live);
    // A working copy, for the same reason as the scratch record; Transfer reads all seven flags
    // over it.
    CClassGroupFlags flags = host.GetClassGroupFlags();
    // The temporary ends with this statement and deletes the objects it read; the scratch record's
    // copies stay.
    CharacterFile(ar, scratch, flags).Transfer();

    // The whole file was read: it replaces the live character. The third
    // spare item list owns nothing and stays as it was.
    CObArray thirdSpare;
    // Copies the pointers, not the objects. It has to come before Clear, which empties this list,
    // and CopyFrom below does not bring it back.
    thirdSpare.Copy(live.m_oaThirdSpareItems);
    // CopyFrom overwrites place by place and never shortens a list: without Clear, a character
    // with five weapons who loads a file with three would keep the last two.
    live.Clear();
    live.CopyFrom(scratch);
    live.m_oaThirdSpareItems.Copy(thirdSpare);
    host.GetClassGroupFlags() = flags;
}

// Adds nothing to the base class; this override does not itself clear the live character.
BOOL CVYXP1Doc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

// The argument is ignored, which is why SetPathName can pass null.
void CVYXP1Doc::SetTitle(const char*) {
    CDocument::SetTitle("Thalondar");
}

void CVYXP1Doc::SetPathName(const char* path, BOOL addToRecentList) {
    CDocument::SetPathName(path, addToRecentList);
    // The base class may take the title from the file name, so the fixed title is set again after
    // it.
    SetTitle(nullptr);
}
