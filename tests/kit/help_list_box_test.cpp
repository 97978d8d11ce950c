// The help list box: what a right click on a line opens, in catalogue mode
// and with the rule terms, the Delete key, the description box and the
// palette flags of a page.

#include "kit/help_list_box.h"
#include "kit/my_page.h"
#include "kit/wizard_sheet.h"

#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/help_engine.h"
#include "records/catalogue_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UINT kListHost = 9601;
constexpr UINT kListPage = 9602;
// Both templates use this number for their list, so the host dialog and the page can attach their
// boxes in the same way.
constexpr int kListId = 100;

// An object at namespace scope, so the template is registered before a test creates the dialog.
vyx::DialogTemplateRegistrar hostTemplate({kListHost,
                                           "Lists",
                                           0,
                                           0,
                                           200,
                                           200,
                                           WS_POPUP | WS_CAPTION,
                                           "MS Sans Serif",
                                           8,
                                           {{kListId, "LISTBOX", "", 5, 5, 180, 180,
                                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL}}});
// A child window, unlike the host, because a wizard sheet holds it as a page.
vyx::DialogTemplateRegistrar
    pageTemplate({kListPage,
                  "Page",
                  0,
                  0,
                  200,
                  120,
                  WS_CHILD,
                  "MS Sans Serif",
                  8,
                  {{kListId, "LISTBOX", "", 5, 5, 180, 100, WS_CHILD | WS_VISIBLE | WS_BORDER}}});

using vyx::test::RecordedHelp;

// The box with the description box replaced by a record of what it showed.
class TestHelpList : public CHelpListBox {
public:
    void ShowDescription(const CID& item) override { descriptions.push_back(item.GetName()); }
    std::vector<CString> descriptions;
};

// Counts the commands that the list box sends its parent for the Delete key.
class HostDialog : public CDialog {
public:
    HostDialog() {
        OnCommandId(ID_HELPLIST_DELETE, [this] { ++deletes; });
    }
    int deletes = 0;
};

// Puts a real list box into a real dialog and replaces the help service by one that records
// requests. A test fills the item array and the lines separately, which lets the two disagree on
// purpose.
class HelpListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        // The service is global, so the previous one is kept here and put back in TearDown for the
        // tests that follow.
        m_previous = vyx::SetHelp(m_help);
        ASSERT_TRUE(m_host.Create(kListHost));
        ASSERT_TRUE(m_box.SubclassDlgItem(kListId, &m_host));
        m_box.m_nOnPage = 0;
    }
    void TearDown() override {
        m_host.DestroyWindow();
        vyx::SetHelp(m_previous);
        // The array holds plain pointers and does not delete its elements.
        for (CObject* item : m_items)
            delete item;
    }
    void AddItem(const char* name, int id, int magical = 0) {
        CID* item = new CID;
        item->SetName(name);
        item->m_nID = id;
        item->m_nMagical = magical;
        m_items.Add(item);
    }
    void SetLines(const std::vector<const char*>& lines) {
        m_box.ResetContent();
        for (const char* line : lines)
            m_box.AddString(line);
    }
    CPoint LineCentre(int line) {
        CRect rect;
        m_box.GetItemRect(line, &rect);
        return rect.CenterPoint();
    }
    // What a right click on `line` opened: the file, the command and the topic.
    std::vector<vyx::HelpRequest> ClickLine(int line) {
        // Drops earlier requests, so the result belongs to this click alone. An empty result means
        // that no help was opened.
        m_help->requests.clear();
        vyx::test::RightClick(&m_box, LineCentre(line));
        return m_help->requests;
    }

    std::shared_ptr<RecordedHelp> m_help = std::make_shared<RecordedHelp>();
    std::shared_ptr<vyx::IHelpService> m_previous;
    HostDialog m_host;
    TestHelpList m_box;
    CObArray m_items;
};

TEST_F(HelpListBoxTest, CatalogueLinesOpenTheirItemsTopics) {
    AddItem("Shield", 208);
    AddItem("Fire Shield", 4100, 1);
    AddItem("Long sword", 319);
    AddItem("Dagger", 271);
    AddItem("Dart", 272);
    // For some items the topic is not the item's number. This one opens 529 instead of 1100, and
    // the spear, the wand, the painting and the guisarme below are further cases.
    AddItem("Brooch of Number Numbing", 1100, 1);
    AddItem("Spear, Long +1", 1790, 1);
    AddItem("Wand of Element Transmogrification", 2600, 1);
    AddItem("Chain mail +2", 349, 1);
    AddItem("Dwarven Plate Mail", 605);
    AddItem("Painting", 880);
    AddItem("Guisarme", 297);
    // An item without a topic. It is left out of the table and clicked at the end, where the
    // description box has to appear instead of the help.
    AddItem("Rope of Mending", -1);
    AddItem("  Lantern  ", 540);
    // Attaching the array switches the box from the rule terms to the catalogue's items.
    m_box.m_pItems = &m_items;
    const CString program = vyx::ProgramHelpFilePath();

    struct Case {
        const char* line;
        const char* file; // null: the program's own help file
        UINT command;
        int topic;
    };
    const Case cases[] = {
        {"Long sword", nullptr, HELP_CONTEXTPOPUP, 319},
        {"Fire Shield", "MAGIC.HLP", HELP_CONTEXT, 4100},
        {"12  Dagger", nullptr, HELP_CONTEXTPOPUP, 271}, // a four-character prefix
        {" 3 Dart", nullptr, HELP_CONTEXTPOPUP, 272},    // a three-character prefix
        {"Brooch of Number Numbing", "MAGIC.HLP", HELP_CONTEXT, 529},
        {"Spear, Long +1", "MAGIC.HLP", HELP_CONTEXT, 385},
        {"Wand of Element Transmogrification", "MAGIC.HLP", HELP_CONTEXT, 517},
        {"Chain mail +2", "PHELP.HLP", HELP_CONTEXT, 349},
        {"Dwarven Plate Mail", "PHELP.HLP", HELP_CONTEXT, 605}, // magic by its name
        {"Painting", nullptr, HELP_CONTEXTPOPUP, 999202},
        {"Guisarme", nullptr, HELP_CONTEXTPOPUP, 353},
        {"Lantern", nullptr, HELP_CONTEXTPOPUP, 540}, // the item's name is trimmed
        {"Nothing of the sort", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        // The second line is also a complete item name contained in "Fire Shield", so a match on a
        // part of the name would open 208 instead of 4100.
        SetLines({c.line, "Shield"});
        const auto opened = ClickLine(0);
        // Topic 0 marks a line that must open nothing.
        if (c.topic == 0) {
            EXPECT_TRUE(opened.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << c.line;
        EXPECT_EQ(opened[0].file, c.file ? CString(c.file) : program) << c.line;
        EXPECT_EQ(opened[0].command, c.command) << c.line;
        EXPECT_EQ(opened[0].data, static_cast<DWORD_PTR>(c.topic)) << c.line;
    }
    // An unknown line does not fall back to the description box either.
    EXPECT_TRUE(m_box.descriptions.empty());

    SetLines({"Rope of Mending"});
    EXPECT_TRUE(ClickLine(0).empty());
    EXPECT_EQ(m_box.descriptions, std::vector<CString>{"Rope of Mending"})
        << "an item without a topic shows its description";
}

TEST_F(HelpListBoxTest, ABoxHelpFileTakesTheOrdinaryItems) {
    AddItem("Magic Missile", 3101);
    AddItem("Stoneskin", 3402, 1);
    m_box.m_pItems = &m_items;
    // With a file of its own, the box opens ordinary items there by their number and in the help
    // window, not as a popup.
    m_box.m_strHelpFile = "Spells.hlp";
    SetLines({"Magic Missile", "Stoneskin"});
    auto opened = ClickLine(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, "Spells.hlp");
    EXPECT_EQ(opened[0].command, HELP_CONTEXT);
    EXPECT_EQ(opened[0].data, 3101u);
    opened = ClickLine(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, "MAGIC.HLP") << "magic items keep their own file";
}

TEST_F(HelpListBoxTest, OnlyLinesTheArrayStandsForAreLookedUp) {
    // Stands in the array as a real item, so that a look-up of "NONE" becomes visible as topic 1.
    AddItem("NONE", 1);
    AddItem("Club", 264);
    m_box.m_pItems = &m_items;
    SetLines({"Axe", "Bow", "Club"});
    // The third line has no item of its own: the look-up gets "NONE".
    auto opened = ClickLine(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].data, 1u);

    // Below the last line.
    CRect last;
    // A click in the free space under the lines is also looked up as "NONE" as long as the list
    // has lines.
    m_box.GetItemRect(2, &last);
    m_help->requests.clear();
    vyx::test::RightClick(&m_box, CPoint(last.left + 5, last.bottom + 10));
    ASSERT_EQ(m_help->requests.size(), 1u);
    EXPECT_EQ(m_help->requests[0].data, 1u);

    m_box.ResetContent();
    m_help->requests.clear();
    vyx::test::RightClick(&m_box, CPoint(10, 10));
    EXPECT_TRUE(m_help->requests.empty()) << "an empty list opens nothing";
}

// No array is attached here, so the lines are looked up among the rule terms.
TEST_F(HelpListBoxTest, RuleTermsOpenTheirTopics) {
    EXPECT_EQ(RuleTerms().size(), 178u);
    int inWindow = 0;
    // Counts the terms that open in the help window. The two are Tracking and Riding, which appear
    // below with HELP_CONTEXT.
    for (const RuleTerm& row : RuleTerms())
        inWindow += row.popup == 0;
    EXPECT_EQ(inWindow, 2);

    struct Case {
        const char* line;
        UINT command;
        int topic;
    };
    // A leading count, outer spaces and upper case do not matter: the first two lines both reach
    // 319. A language needs a name after "Speak", and a bare number is no term.
    const Case cases[] = {
        {"2  LONG SWORD", HELP_CONTEXTPOPUP, 319},
        {"  long sword  ", HELP_CONTEXTPOPUP, 319},
        {"Tracking", HELP_CONTEXT, 708},
        {"Riding, Land based", HELP_CONTEXT, 696},
        {"Speak Dwarf", HELP_CONTEXTPOPUP, 727},
        {"Jeweler", HELP_CONTEXTPOPUP, 999044},
        {"Speak ", 0, 0},
        {"12", 0, 0},
        {"Basket weaving", 0, 0},
    };
    for (const Case& c : cases) {
        SetLines({c.line});
        const auto opened = ClickLine(0);
        if (c.topic == 0) {
            EXPECT_TRUE(opened.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << c.line;
        EXPECT_EQ(opened[0].file, vyx::ProgramHelpFilePath());
        EXPECT_EQ(opened[0].command, c.command) << c.line;
        EXPECT_EQ(opened[0].data, static_cast<DWORD_PTR>(c.topic)) << c.line;
    }

    SetLines({"Tracking"});
    CRect line;
    m_box.GetItemRect(0, &line);
    m_help->requests.clear();
    // Here the free space opens nothing, unlike in catalogue mode, where it leads to the item
    // "NONE".
    vyx::test::RightClick(&m_box, CPoint(line.left + 5, line.bottom + 10));
    EXPECT_TRUE(m_help->requests.empty()) << "below the last line nothing opens";
}

TEST_F(HelpListBoxTest, DeletePostsOneCommandPerKeyRelease) {
    SetLines({"Club", "Dart"});
    m_box.SetFocus();
    vyx::test::PressKey(&m_box, VK_DELETE);
    // The command is posted, not sent, so the host counts it once the messages have been pumped.
    vyx::PumpMessages();
    EXPECT_EQ(m_host.deletes, 1);
    vyx::test::PressKey(&m_box, VK_DOWN);
    vyx::PumpMessages();
    EXPECT_EQ(m_host.deletes, 1) << "other keys post nothing";
    vyx::test::PressKey(&m_box, VK_DELETE);
    vyx::PumpMessages();
    EXPECT_EQ(m_host.deletes, 2);
}

class ListPage : public CMyPage {
public:
    ListPage() : CMyPage(kListPage) {}
    // The base class goes first, and the list is attached afterwards, when the page's controls
    // exist.
    BOOL OnInitDialog() override {
        CMyPage::OnInitDialog();
        m_list.SubclassDlgItem(kListId, this);
        m_list.AddString("Tracking");
        return TRUE;
    }
    CHelpListBox m_list;
};

// The list keeps its default m_nOnPage, whereas the fixture sets its own box to 0 because that box
// sits in a plain dialog.
TEST_F(HelpListBoxTest, OnAPageTheHelpDoesNotRepaintPageAndSheet) {
    ListPage page;
    CWizardSheet sheet("Wizard", nullptr, 0);
    sheet.AddPage(&page);
    vyx::test::ModalScript script;
    // Runs while DoModal is active, since the page and its list have windows only then. The flags
    // of page and sheet must both be 1 after the click.
    script.Expect(0, [&](CDialog&) {
        CRect line;
        page.m_list.GetItemRect(0, &line);
        m_help->requests.clear();
        vyx::test::RightClick(&page.m_list, line.CenterPoint());
        EXPECT_EQ(m_help->requests.size(), 1u);
        EXPECT_EQ(page.m_nPaletteSkip, 1);
        EXPECT_EQ(sheet.m_nPaletteSkip, 1);
        // Without this DoModal would not return.
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    // Shows that the script ran, as its expectations would otherwise be skipped unnoticed.
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(HelpFailures, OnlyTheProgramsOwnFileReportsAFailedLaunch) {
    TestApp();
    // This test program has no help file beside it, and MAGIC.HLP is nowhere.
    vyx::SetHelp(nullptr);
    {
        // No box is expected for the other file: the call returns FALSE and stays silent. The
        // inner scope ends this script before the next one begins.
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(WinHelp(nullptr, "MAGIC.HLP", HELP_CONTEXT, 10));
    }
    ScriptedMessageBoxes boxes;
    boxes.Expect("Failed to launch help.");
    EXPECT_FALSE(WinHelp(nullptr, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP, 10));
}

TEST(DescriptionBox, ShowsTheTextReadOnlyAndCloses) {
    TestApp();
    CDescriptionDlg dialog;
    dialog.m_strText = "A coil of rope that knots itself.";
    vyx::test::ModalScript script;
    // The checks run inside the open dialog, and the click on the button ends it with IDOK.
    script.Expect(IDD_DESCRIPTION, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Description");
        EXPECT_EQ(vyx::test::Text(&d, IDC_DESCRIPTION_TEXT), "A coil of rope that knots itself.");
        EXPECT_TRUE(d.GetDlgItem(IDC_DESCRIPTION_TEXT)->GetStyle() & ES_READONLY);
        EXPECT_EQ(vyx::test::Text(&d, IDOK), "&Close");
        vyx::test::ClickButton(&d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Pending(), 0u);
}

} // namespace
