// The update sheet's proficiency page, offscreen: a fighter reaches it by
// Next, takes and specializes in a bow, switches to secondary skills and
// back, and what hiding writes into the record.

#include "prof_spell_pages_fixture.h"

#include "records/catalogue_item.h"

using namespace charupdate;
namespace lay = charupdate::prof_layout;

namespace {

using ProficiencyPageTest = ProfSpellPagesTest;

// Copies the array so that EXPECT_EQ can compare number, order and text in one step and print both
// sides on failure.
std::vector<CString> Strings(const CStringArray* array) {
    std::vector<CString> out;
    for (int i = 0; i < array->GetSize(); ++i)
        out.push_back(array->GetAt(i));
    return out;
}

} // namespace

// Follows one choice all the way: from the list box to the page's counters, into the record when
// the page is left, into the saved file, and back from that file. The 13 is the Intelligence
// behind the 6 nonweapon slots.
TEST_F(ProficiencyPageTest, AFighterSpecializesInABowAndTheRecordKeepsIt) {
    Character("Human", "Fighter", 1, 13, 0);
    ScriptedMessageBoxes boxes;
    // The message comes up on Finish, so it has to be announced before Run starts the sheet.
    boxes.Expect("Your character has been saved under the name of: Edda Vell");
    Run([&](CUpdSheet& sheet, CPPUChar3& page) {
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageProficiencies);
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(page.m_strBackground, CString("UProf1a.BMP"));
        EXPECT_EQ(page.m_nWeaponSlots, 4);
        EXPECT_EQ(page.m_nNonweaponSlots, 6);
        EXPECT_EQ(page.m_lstWeaponsAvail.GetCount(), 79);
        EXPECT_TRUE(page.m_lstSpecAvail.IsWindowVisible());
        // The language controls belong to secondary mode and stay hidden until the page switches
        // to it.
        EXPECT_FALSE(page.m_lstLangAvail.IsWindowVisible());
        EXPECT_FALSE(page.m_digLanguages.IsWindowVisible());

        DoubleClick(page, page.m_lstWeaponsAvail, "Long bow", &CPPUChar3::OnTakeWeapon);
        // The weapon just moved is the selected line of the list it moved to.
        EXPECT_EQ(page.m_lstWeaponsTaken.GetCurSel(), IndexOf(page.m_lstWeaponsTaken, "Long bow"));
        DoubleClick(page, page.m_lstSpecAvail, "Long bow", &CPPUChar3::OnSpecialize);
        // One slot for the bow and two for the specialization: 4 - 3 = 1.
        EXPECT_EQ(page.m_nWeaponSlots, 1);
        DoubleClick(page, page.m_lstSkillsAvail, "0 Speak Regional", &CPPUChar3::OnTakeSkill);
        DoubleClick(page, page.m_lstSkillsAvail, "2 Tracking", &CPPUChar3::OnTakeSkill);
        // Speak Regional is free and Tracking costs a fighter two slots: 6 - 0 - 2 = 4.
        EXPECT_EQ(page.m_nNonweaponSlots, 4);
        // The hidden fields mirror the counters.
        CString field;
        page.GetDlgItemText(lay::kNonweaponSlotsField, field);
        EXPECT_EQ(field, CString("4"));

        // Secondary skills and back: the choices since the last hiding are gone.
        page.OnSecondaryMode();
        // In the names seen here the number follows the mode and the "a" goes with a character who
        // may specialize: this fighter gets UProf1a and UProf2a, the fighter/thief below UProf2.
        EXPECT_EQ(page.m_strBackground, CString("UProf2a.BMP"));
        EXPECT_TRUE(page.m_lstLangAvail.IsWindowVisible());
        EXPECT_TRUE(page.m_digLanguages.IsWindowVisible());
        EXPECT_FALSE(page.m_digNonweapon.IsWindowVisible());
        EXPECT_EQ(page.m_lstSkillsAvail.GetCount(), 24);
        // Changing the mode reads the skills again but leaves the weapons chosen so far, though
        // they are not in the record yet.
        EXPECT_EQ(Texts(page.m_lstWeaponsTaken), std::vector<CString>{"Long bow"});
        page.OnNonweaponMode();
        // The record holds no nonweapon entries yet, so all 6 slots are back and the taken list is
        // empty.
        EXPECT_EQ(page.m_nNonweaponSlots, 6);
        EXPECT_EQ(page.m_lstSkillsTaken.GetCount(), 0);
        DoubleClick(page, page.m_lstSkillsAvail, "1 Agriculture", &CPPUChar3::OnTakeSkill);

        // Back and Next: the page was stored and shows the record again.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, kPageCharData);
        EXPECT_EQ(Strings(Record().GetWeaponSpecializations()), std::vector<CString>{"Long bow"});
        sheet.OnNext();
        EXPECT_EQ(Texts(page.m_lstSpecTaken), std::vector<CString>{"Long bow"});
        EXPECT_EQ(Texts(page.m_lstSkillsTaken), std::vector<CString>{"1 Agriculture"});
        EXPECT_EQ(page.m_nWeaponSlots, 1);
        // Agriculture, bought after the return to nonweapon mode, costs one: 6 - 1 = 5.
        EXPECT_EQ(page.m_nNonweaponSlots, 5);
        EXPECT_TRUE(sheet.IsFinishEnabled());
        sheet.OnFinish();
    });
    // A message still waiting here would mean that Finish did not report the save.
    EXPECT_EQ(boxes.Pending(), 0u);

    const CString path = CFileList(CFileList::kCharacters).FindByName("Edda Vell");
    // The record is emptied first, so that what is compared below must have come from the file.
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(path));
    EXPECT_EQ(Record().GetSkillSystem(), CString("Nonweapon"));
    EXPECT_EQ(Strings(Record().GetWeaponProficiencies()), std::vector<CString>{"Long bow"});
    EXPECT_EQ(Strings(Record().GetNonweaponProficiencies()), std::vector<CString>{"1 Agriculture"});
    EXPECT_EQ(Record().m_weaponProfIds[0], 7); // the long bow's kind in the catalogue
    EXPECT_EQ(Record().m_weaponSpecIds[0], 7);
}

TEST_F(ProficiencyPageTest, SecondarySkillsKeepLanguagesAndAMultiClassCannotSpecialize) {
    Character("Elf", "Fighter/Thief", 1, 9, 0);
    // The record's names and uses cross over in secondary mode: SetSecondarySkills takes the known
    // languages and SetNonweaponProficiencies the one secondary skill.
    CCharRecord& r = Record();
    // Each class of a multi-class character has a level of its own; this one is the thief's.
    r.SetLevel2(1);
    r.SetSkillSystem("Secondary");
    CStringArray known;
    known.Add("Orc");
    r.SetSecondarySkills(known);
    CStringArray skill;
    skill.Add("Hunter");
    r.SetNonweaponProficiencies(skill);
    Run([&](CUpdSheet& sheet, CPPUChar3& page) {
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageProficiencies);
        EXPECT_EQ(page.m_strBackground, CString("UProf2.BMP"));
        EXPECT_FALSE(page.m_lstSpecAvail.IsWindowVisible());
        EXPECT_EQ(page.m_lstWeaponsAvail.GetCount(), 79);
        EXPECT_EQ(Texts(page.m_lstSkillsTaken), std::vector<CString>{"Hunter"});
        EXPECT_EQ(Texts(page.m_lstLangKnown), std::vector<CString>{"Orc"});
        // Intelligence 9: two languages, one of them known.
        EXPECT_EQ(page.m_nLanguages, 2);
        // Right clicks answer by mode.
        EXPECT_EQ(page.HelpTopicAt(CPoint(410, 165)), 1197);
        EXPECT_EQ(page.HelpTopicAt(CPoint(620, 165)), 1198);
        EXPECT_EQ(page.HelpTopicAt(CPoint(410, 125)), 0);
        // A multi-classed fighter cannot specialize, but the regions answer.
        EXPECT_EQ(page.HelpTopicAt(CPoint(20, 400)), 1191);
        // A real click has to travel through the page to the help engine, where the calls above
        // ask for the topic directly.
        vyx::test::RightClick(&page, CPoint(410, 340));
        ASSERT_EQ(m_help->requests.size(), 1u);
        EXPECT_EQ(m_help->requests[0].data, 1199u);
        page.OnNonweaponMode();
        EXPECT_EQ(page.HelpTopicAt(CPoint(410, 165)), 1196);
        EXPECT_EQ(page.HelpTopicAt(CPoint(620, 165)), 5000);
        EXPECT_EQ(page.HelpTopicAt(CPoint(410, 340)), 0);
        page.OnSecondaryMode();
        // Switching back has read Hunter from the record again, so the one place for a skill is
        // filled and Miner is refused.
        DoubleClick(page, page.m_lstSkillsAvail, "Miner", &CPPUChar3::OnTakeSkill);
        EXPECT_EQ(Texts(page.m_lstSkillsTaken), std::vector<CString>{"Hunter"});
        DoubleClick(page, page.m_lstLangAvail, "Gnoll", &CPPUChar3::OnLearnLanguage);
        // Gnoll took the second of the two languages, so Gnome is refused. The list is sorted,
        // which puts Gnoll before Orc although Orc was known first.
        DoubleClick(page, page.m_lstLangAvail, "Gnome", &CPPUChar3::OnLearnLanguage);
        EXPECT_EQ(Texts(page.m_lstLangKnown), (std::vector<CString>{"Gnoll", "Orc"}));

        // Back stores the page before the sheet is cancelled, so the new language is in the record
        // afterwards.
        sheet.OnBack();
        sheet.OnCancelButton();
    });
    EXPECT_EQ(Record().GetSkillSystem(), CString("Secondary"));
    EXPECT_EQ(Strings(Record().GetSecondarySkills()), (std::vector<CString>{"Gnoll", "Orc"}));
    EXPECT_EQ(Strings(Record().GetNonweaponProficiencies()), std::vector<CString>{"Hunter"});
}
