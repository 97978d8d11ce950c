// The proficiency page in the new-character sheet, offscreen: what a new
// character starts with, the two modes with their backgrounds and controls,
// the help regions by mode, the lists kept by Back and started afresh by a
// new race and class, and what Finish stores.

#include "chargen/proficiency_page.h"
#include "sheet_fixture.h"

namespace {

namespace prof = chargen::proficiency;

// Str 18, Dex 12, Con 12, Int 13, Wis 15, Cha 18.
const std::vector<int> kInt13 = Faces({6, 6, 6, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6});
constexpr int kFighter = 0, kCleric = 3, kMage = 7;

// Copies the record's array into a vector, so that it compares line by line, order included, with
// what Lines reads from a list box. The pointer must not be null.
std::vector<CString> Strings(const CStringArray* array) {
    std::vector<CString> strings;
    for (int i = 0; i < array->GetSize(); ++i)
        strings.push_back(array->GetAt(i));
    return strings;
}

// A window not yet created has no handle and counts as hidden. IsWindowVisible also needs the
// parent windows to be visible, so the answer says something about a control just while its page
// is the one shown.
bool Visible(CWnd& window) {
    return window.GetSafeHwnd() && window.IsWindowVisible();
}

// Fixture for a sheet with four built pages, of which the proficiency page is the last. m_page
// belongs to the fixture and is handed to the sheet by address, so the tests can read its members
// directly while the sheet is running. The list copies are filled by Finish, for comparison with
// the stored record afterwards.
class ProficiencyPageTest : public SheetTest {
protected:
    // The base set-up runs first, and m_sheet is then given a sheet that has the proficiency slot
    // filled as well. A picture is written for each background name, so that there is a file
    // whichever class or mode selects it. The slots are filled before AddSlottedPages, which works
    // from them.
    void SetUp() override {
        SheetTest::SetUp();
        for (const char* name : prof::kBackgroundNames)
            WritePicture(name, 774, 476);
        m_sheet =
            std::make_unique<CPSheet>("Thalondar - Generate New Character", nullptr, 0, m_document);
        m_sheet->SetSlot(chargen::kPageMethod, &m_methods);
        m_sheet->SetSlot(chargen::kPageCombination, &m_combinations);
        m_sheet->SetSlot(chargen::kPageName, &m_name);
        m_sheet->SetSlot(chargen::kPageProficiencies, &m_page);
        m_sheet->AddSlottedPages();
    }

    // Method 1, combination `k`, Intelligence 13, on to the proficiency page.
    void WalkToPage(CPSheet& sheet, int k) {
        WalkToNamePage(sheet, kInt13, k);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageProficiencies);
    }

    // Double-clicks line `index` of `list`.
    void DoubleClick(CListBox& list, int index, void (CPPChar3::*action)()) {
        // Selects the line and calls the page's handler directly, without a mouse message. The
        // handlers act on the list's current selection, which is why it is set first.
        list.SetCurSel(index);
        (m_page.*action)();
    }

    // Finish on the proficiency page (the last page built), in secondary
    // skills when asked; keeps the lists as they were shown.
    const CCharRecord& Finish(int combination, bool secondary) {
        // The message box is expected before Run, because OnFinish brings it up while the sheet is
        // running. The lists are copied before OnFinish, so the tests compare the record with what
        // the page showed just before it was stored. The result is a reference into the fixture's
        // document and is valid as long as that record exists.
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("saved under the name of: ");
        Run([&](CPSheet& sheet) {
            WalkToPage(sheet, combination);
            if (secondary)
                m_page.OnSecondaryMode();
            m_weapons = Lines(m_page.m_weapons);
            m_specializations = Lines(m_page.m_specializations);
            m_nonweapons = Lines(m_page.m_nonweapons);
            m_languages = Lines(m_page.m_languages);
            EXPECT_TRUE(sheet.IsFinishEnabled()) << "the last page built";
            sheet.OnFinish();
        });
        EXPECT_EQ(boxes.Pending(), 0u);
        return m_document.GetCharacterHost().GetCharRecord();
    }

    CPPChar3 m_page;
    std::vector<CString> m_weapons, m_specializations, m_nonweapons, m_languages;
};

TEST_F(ProficiencyPageTest, AFighterStartsWithTwoSpecializedWeaponsAndNoSlotLeft) {
    Run([&](CPSheet& sheet) {
        WalkToPage(sheet, kFighter);
        // The four weapon slots are used up by two weapons and two specializations. Of the
        // nonweapon slots, 3 come with the class and 3 with Intelligence 13.
        EXPECT_EQ(m_page.m_nWeaponStart, 4);
        EXPECT_EQ(m_page.m_nNonweaponStart, 3 + 3);
        EXPECT_EQ(m_page.m_strBackground, "Prof1a.BMP");
        EXPECT_EQ(m_page.m_strBackgroundName, "Prof1a.BMP");
        EXPECT_EQ(m_page.m_nWeaponSlots, 0);
        EXPECT_EQ(Lines(m_page.m_weapons).size(), 2u) << "one melee and one missile weapon";
        EXPECT_EQ(Lines(m_page.m_specializations).size(), 2u);
        EXPECT_TRUE(Visible(m_page.m_specializations));
        EXPECT_TRUE(Visible(m_page.m_resetNonweapon));
        EXPECT_FALSE(Visible(m_page.m_rollSkill));
        EXPECT_FALSE(Visible(m_page.m_languages));
        // The lists show the model's lists, with the nonweapon choices' groups.
        EXPECT_EQ(Lines(m_page.m_nonweaponChoices), m_page.Lists().nonweaponChoices.Texts());
        // FindString matches the start of a line and gives -1 when nothing does, so the index is
        // asserted before GetItemData uses it. The item data is 1 for a proficiency within the
        // character's own groups and 0 for one outside them.
        const int tracking = m_page.m_nonweaponChoices.FindString(-1, "2 Tracking");
        ASSERT_GE(tracking, 0);
        EXPECT_EQ(m_page.m_nonweaponChoices.GetItemData(tracking), 1u);
        const int disguise = m_page.m_nonweaponChoices.FindString(-1, "2 Disguise");
        ASSERT_GE(disguise, 0);
        EXPECT_EQ(m_page.m_nonweaponChoices.GetItemData(disguise), 0u) << "across groups";
        EXPECT_EQ(CString(vyx::test::Text(&m_page, prof::kWeaponSlotsField)), "0");
        sheet.OnCancelButton();
    });
}

TEST_F(ProficiencyPageTest, TakingAndGivingBackMoveItemsAndSlots) {
    Run([&](CPSheet& sheet) {
        WalkToPage(sheet, kCleric);
        EXPECT_EQ(m_page.m_strBackground, "Prof1.BMP");
        EXPECT_FALSE(Visible(m_page.m_specializations));
        const std::vector<CString> weapons = Lines(m_page.m_weapons);
        ASSERT_FALSE(weapons.empty());
        // A double click on the first weapon gives it back: a slot free, the
        // weapon a choice again and selected.
        CRect first;
        // This click goes through the list box itself, in the middle of the line, so it also
        // checks that a double click reaches the handler. The fixture's own DoubleClick calls the
        // handler directly and leaves that part out.
        m_page.m_weapons.GetItemRect(0, &first);
        vyx::test::DoubleClick(&m_page.m_weapons, first.CenterPoint());
        EXPECT_EQ(m_page.m_nWeaponSlots, 1);
        const int back = m_page.m_weaponChoices.GetCurSel();
        ASSERT_GE(back, 0);
        CString text;
        m_page.m_weaponChoices.GetText(back, text);
        EXPECT_EQ(text, weapons[0]);
        EXPECT_EQ(CString(vyx::test::Text(&m_page, prof::kWeaponSlotsField)), "1");
        DoubleClick(m_page.m_weaponChoices, back, &CPPChar3::TakeWeaponChoice);
        EXPECT_EQ(Lines(m_page.m_weapons), weapons);
        EXPECT_EQ(m_page.m_nWeaponSlots, 0);
        // Only a fighter's specialization regions open help.
        m_help->requests.clear();
        // The same spot opens topic 1191 for a fighter. Earlier requests are cleared first, so an
        // empty list means that this click opened nothing.
        vyx::test::RightClick(&m_page, CPoint(10, 340));
        EXPECT_TRUE(m_help->requests.empty());
        // Nothing selected: nothing happens.
        m_page.m_weaponChoices.SetCurSel(-1);
        m_page.TakeWeaponChoice();
        EXPECT_EQ(Lines(m_page.m_weapons), weapons);
        sheet.OnCancelButton();
    });
}

TEST_F(ProficiencyPageTest, SecondarySkillsRollSkillsAndSuggestLanguagesAndTheModesSwitchBack) {
    Run([&](CPSheet& sheet) {
        WalkToPage(sheet, kFighter);
        m_page.OnSecondaryMode();
        EXPECT_EQ(m_page.m_nMode, 1);
        EXPECT_EQ(m_page.m_strBackgroundName, "Prof2a.BMP");
        // The roll may give one skill or two, so the test accepts either count and works from the
        // lists it finds.
        const std::vector<CString> skills = Lines(m_page.m_nonweapons);
        EXPECT_TRUE(skills.size() == 1 || skills.size() == 2);
        // No skill rolled is left among the choices.
        for (const CString& skill : skills)
            EXPECT_LT(m_page.m_nonweaponChoices.FindStringExact(-1, skill), 0) << skill;
        EXPECT_EQ(m_page.m_nLanguages, 3) << "Intelligence 13";
        EXPECT_EQ(Lines(m_page.m_languages).size(), 3u);
        EXPECT_EQ(m_page.m_nLanguagesLeft, 0);
        EXPECT_TRUE(Visible(m_page.m_rollSkill));
        EXPECT_TRUE(Visible(m_page.m_languages));
        EXPECT_FALSE(Visible(m_page.m_resetNonweapon));
        // The same mode again changes nothing.
        const std::vector<CString> languages = Lines(m_page.m_languages);
        // Choosing the current mode again must not roll again, which could replace the skills and
        // the suggested languages.
        m_page.OnSecondaryMode();
        EXPECT_EQ(Lines(m_page.m_nonweapons), skills);
        EXPECT_EQ(Lines(m_page.m_languages), languages);
        // A skill given back is owed until another is taken.
        DoubleClick(m_page.m_nonweapons, 0, &CPPChar3::ReturnNonweaponProficiency);
        EXPECT_EQ(m_page.m_nSkillsOwed, 1);
        EXPECT_TRUE(m_page.SlotsLeft());
        // The first line is taken whatever it holds, since settling the debt does not depend on
        // which skill was given back.
        DoubleClick(m_page.m_nonweaponChoices, 0, &CPPChar3::TakeNonweaponChoice);
        EXPECT_EQ(m_page.m_nSkillsOwed, 0);
        // Resetting the weapons keeps the page's own mode and background.
        m_page.OnResetWeapons();
        EXPECT_EQ(m_page.m_strBackgroundName, "Prof2a.BMP");
        // Back to nonweapon proficiencies: a new suggestion, the languages gone.
        m_page.OnNonweaponMode();
        EXPECT_EQ(m_page.m_strBackgroundName, "Prof1a.BMP");
        EXPECT_TRUE(Lines(m_page.m_languages).empty());
        EXPECT_FALSE(Visible(m_page.m_languages));
        EXPECT_EQ(Lines(m_page.m_nonweapons), m_page.Lists().nonweapons.Texts());
        sheet.OnCancelButton();
    });
}

TEST_F(ProficiencyPageTest, RightClicksOpenTopicsByMode) {
    // A point on the page with the topic expected in either mode, since one spot can belong to
    // different regions by mode. For example, (450, 125) opens 1209 for the nonweapon slots and
    // nothing in secondary skills.
    struct Case {
        CPoint point;
        int nonweaponTopic, secondaryTopic; // 0: nothing opens
    };
    const Case cases[] = {
        {{700, 145}, 3276, 1218}, // the Roll Skill region
        {{700, 120}, 3276, 1218}, // the Reset region, under Roll Skill in secondary skills
        {{660, 165}, 5000, 1198}, // the acquired list's heading
        {{420, 165}, 5009, 1197}, // the choices' heading
        {{490, 90}, 1196, 1202},  // the right half's heading
        {{450, 125}, 1209, 0},    // nonweapon slots
        {{500, 300}, 0, 1211},    // languages allowed
        {{700, 300}, 0, 1212},    {{10, 340}, 1191, 1191}, // a fighter's specializations
        {{630, 440}, 1196, 1202},                          // the secondary-skill gem
        {{100, 90}, 1346, 1346},
    };
    Run([&](CPSheet& sheet) {
        WalkToPage(sheet, kFighter);
        // Nonweapon mode goes first, as the page starts in it; the switch is made once, for the
        // second pass over the same points.
        for (bool secondary : {false, true}) {
            if (secondary)
                m_page.OnSecondaryMode();
            for (const Case& c : cases) {
                const int topic = secondary ? c.secondaryTopic : c.nonweaponTopic;
                m_help->requests.clear();
                vyx::test::RightClick(&m_page, c.point);
                const std::string where = std::to_string(c.point.x) + "," +
                                          std::to_string(c.point.y) +
                                          (secondary ? " secondary" : " nonweapon");
                if (topic == 0) {
                    EXPECT_TRUE(m_help->requests.empty()) << where;
                    continue;
                }
                ASSERT_EQ(m_help->requests.size(), 1u) << where;
                EXPECT_EQ(m_help->requests[0].data, static_cast<DWORD_PTR>(topic)) << where;
                EXPECT_EQ(m_help->requests[0].command, static_cast<UINT>(HELP_CONTEXTPOPUP));
            }
        }
        sheet.OnCancelButton();
    });
}

TEST_F(ProficiencyPageTest, BackKeepsTheListsAndANewCombinationStartsThemAfresh) {
    Run([&](CPSheet& sheet) {
        WalkToPage(sheet, kFighter);
        m_page.OnSecondaryMode();
        const std::vector<CString> weapons = Lines(m_page.m_weapons);
        const std::vector<CString> skills = Lines(m_page.m_nonweapons);
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageName);
        // This second arrival must not set the page up again: the mode, the rolled skills and the
        // background are the ones left before Back.
        sheet.OnNext();
        EXPECT_EQ(m_page.m_nMode, 1) << "Back to the name page keeps the page as it was";
        EXPECT_EQ(Lines(m_page.m_weapons), weapons);
        EXPECT_EQ(Lines(m_page.m_nonweapons), skills);
        EXPECT_EQ(m_page.m_strBackgroundName, "Prof2a.BMP");

        // A mage chosen anew: one weapon slot, nonweapon mode, no specializations.
        sheet.OnBack();
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, chargen::kPageCombination);
        // The new pick changes the class, so going forward sets the proficiency page up again, and
        // the secondary mode left on it gives way to nonweapon mode.
        m_combinations.PickCombination(kMage);
        sheet.OnNext();
        sheet.OnNext();
        EXPECT_EQ(m_page.m_nMode, 0);
        EXPECT_EQ(m_page.m_nWeaponStart, 1);
        // 4 with the class and the same 3 from Intelligence 13, as the scores have not changed
        // since the fighter was picked.
        EXPECT_EQ(m_page.m_nNonweaponStart, 4 + 3);
        EXPECT_EQ(m_page.m_bSpecialize, 0);
        EXPECT_EQ(m_page.m_strBackgroundName, "Prof1.BMP");
        EXPECT_TRUE(Lines(m_page.m_specializations).empty());
        EXPECT_FALSE(Visible(m_page.m_languages));
        EXPECT_TRUE(Visible(m_page.m_nonweaponChoices));
        sheet.OnCancelButton();
    });
}

TEST_F(ProficiencyPageTest, FinishStoresAFightersWeaponsAndNonweaponProficiencies) {
    const CCharRecord& record = Finish(kFighter, false);
    EXPECT_EQ(record.GetSkillSystem(), "Nonweapon");
    EXPECT_EQ(Strings(record.GetWeaponProficiencies()), m_weapons);
    EXPECT_EQ(Strings(record.GetWeaponSpecializations()), m_specializations);
    EXPECT_EQ(m_specializations.size(), 2u);
    EXPECT_EQ(Strings(record.GetNonweaponProficiencies()), m_nonweapons);
    EXPECT_TRUE(Strings(record.GetSecondarySkills()).empty());
}

TEST_F(ProficiencyPageTest, FinishStoresAMagesSecondarySkillsAndLanguages) {
    const CCharRecord& record = Finish(kMage, true);
    EXPECT_EQ(record.GetSkillSystem(), "Secondary");
    EXPECT_EQ(Strings(record.GetWeaponProficiencies()), m_weapons);
    EXPECT_TRUE(Strings(record.GetWeaponSpecializations()).empty()) << "no fighter";
    // In the secondary system two lists change their meaning: the rolled skills go into the
    // nonweapon list, and the languages into the list named for secondary skills. Code that reads
    // the record needs GetSkillSystem to know what these lists hold.
    EXPECT_EQ(Strings(record.GetNonweaponProficiencies()), m_nonweapons) << "the skills";
    EXPECT_EQ(Strings(record.GetSecondarySkills()), m_languages);
    EXPECT_FALSE(m_languages.empty());
}

} // namespace
