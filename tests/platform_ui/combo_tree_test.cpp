// Combo boxes of every kind, the data exchange of combo boxes, radio groups
// and real numbers, and the tree control, driven offscreen.

#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// These tests drive combo boxes, edits, radio buttons and a tree through the MFC-style classes,
// and sometimes through the Qt widgets beneath them. ControlsTest gives each test a fresh parent
// window in which it creates its own controls. ExchangeTest instead creates a whole dialog from a
// template registered at start-up; UpdateData(FALSE) carries the dialog's members into its
// controls and UpdateData(TRUE) reads them back, both by way of DoDataExchange. Both fixtures call
// TestApp before they create a window.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // parent.
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "controls", WS_POPUP | WS_VISIBLE, 0, 0, 320, 320,
                                      nullptr, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // Reads the texts in index order, so that one comparison checks the number of items as well as
    // their order.
    static std::vector<CString> Items(const CComboBox& combo) {
        std::vector<CString> items(static_cast<std::size_t>(combo.GetCount()));
        for (int i = 0; i < combo.GetCount(); ++i)
            combo.GetLBText(i, items[static_cast<std::size_t>(i)]);
        return items;
    }

    CWnd m_parent;
};

TEST_F(ControlsTest, ComboBoxesOfEveryKindKeepOrderDataAndSelection) {
    struct Case {
        DWORD style;
        // Without CBS_SORT the order is that of adding.
        std::vector<CString> order; // after adding "beta", "Alpha", "gamma", "alpha2"
    };
    const Case cases[] = {
        {CBS_DROPDOWN, {"beta", "Alpha", "gamma", "alpha2"}},
        {CBS_DROPDOWNLIST, {"beta", "Alpha", "gamma", "alpha2"}},
        {CBS_DROPDOWN | CBS_SORT, {"Alpha", "alpha2", "beta", "gamma"}},
        {CBS_DROPDOWNLIST | CBS_SORT, {"Alpha", "alpha2", "beta", "gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CComboBox combo;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(10, 10, 150, 110), &m_parent, 100));
        for (const char* text : {"beta", "Alpha", "gamma", "alpha2"}) {
            // A sorted box returns the place the item landed in, not the end: "beta" goes to 0,
            // "Alpha" to 0, "gamma" to 2 and "alpha2" to 1. The data must therefore be set through
            // this index, not through a loop counter.
            const int at = combo.AddString(text);
            ASSERT_GE(at, 0);
            // The length serves as data that can be recognised later: "gamma" carries 5.
            combo.SetItemData(at, static_cast<DWORD_PTR>(CString(text).GetLength()));
        }
        EXPECT_EQ(Items(combo), c.order);
        EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "adding an item never selects it";
        // Data stays with its item when another item goes in before it.
        EXPECT_EQ(combo.InsertString(0, "zeta"), 0);
        // The start index -1 searches from the first item. With "zeta" put in at 0, even in a
        // sorted box, "gamma" stands at 3 in the unsorted boxes and at 4 in the sorted ones.
        const int gamma = combo.FindStringExact(-1, "GAMMA");
        ASSERT_NE(gamma, CB_ERR);
        EXPECT_EQ(combo.GetItemData(gamma), 5u);
        EXPECT_EQ(combo.GetLBTextLen(gamma), 5);
        // Prefix and exact searches ignore case, start after the given item and wrap.
        EXPECT_EQ(combo.FindStringExact(-1, "alp"), CB_ERR);
        const int alpha = combo.FindString(-1, "ALP");
        const int alpha2 = combo.FindStringExact(-1, "alpha2");
        // The two searches below rely on this order: the one from "Alpha" goes forward to
        // "alpha2", the one from "alpha2" has to wrap round to reach "Alpha".
        ASSERT_LT(alpha, alpha2);
        EXPECT_EQ(combo.FindString(alpha, "alp"), alpha2);
        EXPECT_EQ(combo.FindString(alpha2, "alp"), alpha);
        EXPECT_EQ(combo.FindString(-1, "x"), CB_ERR);
        // Selecting shows the item's text.
        EXPECT_EQ(combo.SelectString(-1, "Ga"), gamma);
        EXPECT_EQ(combo.GetCurSel(), gamma);
        EXPECT_EQ(combo.GetWindowText(), "gamma");
        // A deleted item before the selection keeps the same item selected.
        EXPECT_EQ(combo.DeleteString(0), 4);
        // Four of the five items remain and the index of "gamma" has dropped by one, so a
        // selection kept by number would now show another item or none.
        EXPECT_EQ(combo.GetWindowText(), "gamma");
        EXPECT_EQ(combo.GetCurSel(), combo.FindStringExact(-1, "gamma"));
        // Out of range.
        EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);
        // The data is returned unsigned, so the error value has to be cast before it can be
        // compared.
        EXPECT_EQ(combo.GetItemData(9), static_cast<DWORD_PTR>(CB_ERR));
        EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
        // The refused index does not leave the old selection in place: "gamma" was selected until
        // now.
        EXPECT_EQ(combo.GetCurSel(), CB_ERR);
        // Text: a drop-down takes any text; a drop list selects the item of that text or none.
        combo.SetWindowText("BETA");
        // The low two bits hold the kind of box. CBS_SORT lies outside them, so without the mask a
        // sorted drop-down would take the wrong branch.
        if ((c.style & 0x3) == CBS_DROPDOWN) {
            EXPECT_EQ(combo.GetWindowText(), "BETA");
            combo.SetWindowText("free text");
            EXPECT_EQ(combo.GetWindowText(), "free text");
            EXPECT_EQ(combo.GetCurSel(), CB_ERR);
        } else {
            // The drop list shows the item's own spelling, whereas the drop-down above keeps the
            // text as it was given.
            EXPECT_EQ(combo.GetWindowText(), "beta");
            EXPECT_EQ(combo.GetCurSel(), combo.FindStringExact(-1, "beta"));
            combo.SetWindowText("free text");
            EXPECT_EQ(combo.GetCurSel(), CB_ERR);
        }
        combo.ResetContent();
        EXPECT_EQ(combo.GetCount(), 0);
        // For a drop-down this also shows that "free text", which belonged to no item, goes away
        // with the items.
        EXPECT_EQ(combo.GetWindowText(), "");
        combo.DestroyWindow();
    }
}

// --- data exchange ---

constexpr UINT kExchangeId = 9201;
constexpr int kList = 1301;  // drop list
constexpr int kEntry = 1302; // drop-down
// The ids from here to kSideB must stay consecutive and in this order, because a test walks them
// as a range and uses the distance from kSizeA as an array index.
constexpr int kSizeA = 1303; // first radio group: three buttons
constexpr int kSizeB = 1304;
constexpr int kSizeC = 1305;
constexpr int kSideA = 1306; // second radio group: two buttons
constexpr int kSideB = 1307;
constexpr int kWeight = 1308; // a real number

// WS_GROUP is left out because only the first button of a group carries it. In the template it
// starts the groups at kSizeA and kSideA, and on the edit field it ends the second one.
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// Being a namespace-scope object, this is built before the tests run, so the template is known by
// the time a fixture creates the dialog by its id.
const vyx::DialogTemplateRegistrar exchangeTemplate(
    {kExchangeId,
     "Exchange",
     0,
     0,
     200,
     150,
     WS_POPUP | WS_CAPTION,
     "MS Sans Serif",
     8,
     {
         {kList, "COMBOBOX", "", 10, 10, 80, 60, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST},
         {kEntry, "COMBOBOX", "", 100, 10, 80, 60, WS_CHILD | WS_VISIBLE | CBS_DROPDOWN},
         {kSizeA, "BUTTON", "&Small", 10, 30, 50, 10, kRadio | WS_GROUP | WS_TABSTOP},
         {kSizeB, "BUTTON", "&Medium", 10, 40, 50, 10, kRadio},
         {kSizeC, "BUTTON", "&Large", 10, 50, 50, 10, kRadio},
         {kSideA, "BUTTON", "L&eft", 100, 30, 50, 10, kRadio | WS_GROUP | WS_TABSTOP},
         {kSideB, "BUTTON", "&Right", 100, 40, 50, 10, kRadio},
         {kWeight, "EDIT", "", 10, 70, 50, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP},
     }});

// The initial member values are what the first load shows, and the tests change the members
// directly between exchanges.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(kExchangeId) {}
    BOOL OnInitDialog() override {
        // Both boxes are unsorted, so Red is 0, Green is 1 and Grey is 2.
        for (int id : {kList, kEntry})
            for (const char* colour : {"Red", "Green", "Grey"})
                vyx::ControlCast<CComboBox>(GetDlgItem(id))->AddString(colour);
        // The base class loads the members into the controls, so the items have to be there first.
        // With empty lists, index 2 and the text "Gr" would find nothing to select.
        return CDialog::OnInitDialog();
    }
    // One function serves both directions; the exchange object says which. A failed conversion or
    // check ends the exchange, and UpdateData then returns FALSE.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_CBIndex(dx, kList, listIndex);
        if (exact)
            DDX_CBStringExact(dx, kEntry, entry);
        else
            DDX_CBString(dx, kEntry, entry);
        // Only the first button's id is given. The member holds the zero-based position of the
        // checked button within its group, or -1 for none.
        DDX_Radio(dx, kSizeA, size);
        DDX_Radio(dx, kSideA, side);
        DDX_Text(dx, kWeight, weight);
        // This has to follow the exchange of the weight, since it checks the value that has just
        // been read.
        DDV_MinMaxFloat(dx, weight, 0.0f, 500.0f);
    }
    int listIndex = 2;
    // Both Green and Grey begin with this; the first match, Green, is the one selected.
    CString entry = "Gr";
    bool exact = false;
    int size = 1;
    int side = -1;
    float weight = 2.5f;
};

class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        // Create runs OnInitDialog, so the lists are filled and the first load is done before a
        // test body starts. The dialog is modeless, which lets the test go on while it is open.
        ASSERT_TRUE(m_dialog.Create(kExchangeId));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }
    CComboBox* Combo(int id) { return vyx::ControlCast<CComboBox>(m_dialog.GetDlgItem(id)); }
    ExchangeDialog m_dialog;
};

TEST_F(ControlsTest, ADropDownComboStaysOneFieldHighWhenMoved) {
    for (DWORD type : {CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        SCOPED_TRACE(type);
        CComboBox combo;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | type, CRect(10, 10, 150, 210), &m_parent, 100));
        combo.MoveWindow(20, 30, 240, 250);
        CRect rect;
        combo.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 240);
        // A simple combo box has its list always open, so the full height belongs to it.
        if (type == CBS_SIMPLE) {
            EXPECT_EQ(rect.Height(), 250);
        } else {
            // The height of the field depends on the font, so the test sets only an upper bound,
            // far below the 250 asked for.
            EXPECT_LT(rect.Height(), 40) << "the list's height is not the box's";
        }
        combo.DestroyWindow();
    }
}

// A text too long for its field, set by the program or picked from the
// list, shows its start; what the user types keeps the caret after it.
TEST_F(ControlsTest, ALongChosenTextShowsItsStart) {
    const CString entry("Miscellaneous Equipment, Adventuring Gear and Provisions");
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 90, 110), &m_parent, 100));
    combo.AddString(entry);
    combo.AddString("Rope and " + entry);
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 90, 60), &m_parent, 101));
    // Only an editable combo box has a line edit in Qt, hence the CBS_DROPDOWN style and the check
    // of both pointers below.
    auto* comboEdit = qobject_cast<QComboBox*>(combo.GetSafeHwnd())->lineEdit();
    auto* plainEdit = qobject_cast<QLineEdit*>(edit.GetSafeHwnd());
    ASSERT_TRUE(comboEdit && plainEdit);

    const std::pair<const char*, std::function<void()>> choices[] = {
        {"combo SetCurSel", [&] { combo.SetCurSel(0); }},
        {"combo SetWindowText", [&] { combo.SetWindowText("Other " + entry); }},
        {"combo picked by the user",
         [&] { qobject_cast<QComboBox*>(combo.GetSafeHwnd())->setCurrentIndex(1); }},
    };
    for (const auto& [how, choose] : choices) {
        SCOPED_TRACE(how);
        // Clearing the selection first makes each choice a real change, whatever the turn before
        // it left behind.
        combo.SetCurSel(-1);
        choose();
        // An empty field would also have its caret at 0, so the next check means something only if
        // there is a text.
        EXPECT_FALSE(combo.GetWindowText().IsEmpty());
        EXPECT_EQ(comboEdit->cursorPosition(), 0);
    }
    edit.SetWindowText(entry);
    EXPECT_EQ(plainEdit->cursorPosition(), 0);

    // The field is emptied so that the five letters typed put the caret at exactly 5.
    edit.SetWindowText("");
    edit.SetFocus();
    vyx::test::Type(&edit, "typed");
    EXPECT_EQ(plainEdit->cursorPosition(), 5);
    combo.DestroyWindow();
    edit.DestroyWindow();
}

TEST_F(ExchangeTest, ComboBoxesAndRadioGroupsShowTheMembersAndReadThemBack) {
    EXPECT_EQ(Combo(kList)->GetCurSel(), 2);
    // A string that begins an item selects it; an exact one must match whole.
    EXPECT_EQ(vyx::test::Text(&m_dialog, kEntry), "Green");
    // The size is 1, so the second of the three size buttons is checked; the side is -1, so
    // neither of the last two is.
    const bool checked[] = {false, true, false, false, false};
    for (int id = kSizeA; id <= kSideB; ++id)
        EXPECT_EQ(vyx::test::IsChecked(&m_dialog, id), checked[id - kSizeA]) << id;
    EXPECT_EQ(vyx::test::Text(&m_dialog, kWeight), "2.5");

    Combo(kList)->SetCurSel(0);
    vyx::test::SetText(&m_dialog, kEntry, "Purple");
    vyx::test::ClickButton(&m_dialog, kSizeC);
    vyx::test::ClickButton(&m_dialog, kSideB);
    // Blanks around the number and an exponent are accepted: this reads as 100.
    vyx::test::SetText(&m_dialog, kWeight, " 1e2 ");
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(m_dialog.listIndex, 0);
    EXPECT_EQ(m_dialog.entry, "Purple");
    EXPECT_EQ(m_dialog.size, 2);
    EXPECT_EQ(m_dialog.side, 1);
    EXPECT_FLOAT_EQ(m_dialog.weight, 100.0f);

    // Loading -1 clears a group; a text no item has goes into the edit.
    m_dialog.size = -1;
    // "Gr" begins two items but equals none, so the exact exchange leaves it as plain text with no
    // selection.
    m_dialog.exact = true;
    m_dialog.entry = "Gr";
    m_dialog.listIndex = -1;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    for (int id : {kSizeA, kSizeB, kSizeC})
        EXPECT_FALSE(vyx::test::IsChecked(&m_dialog, id)) << id;
    EXPECT_EQ(vyx::test::Text(&m_dialog, kEntry), "Gr");
    EXPECT_EQ(Combo(kEntry)->GetCurSel(), CB_ERR);
    EXPECT_EQ(Combo(kList)->GetCurSel(), CB_ERR);
    // Reading back proves that -1 survives the round trip and does not turn into the first button
    // or item.
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(m_dialog.size, -1);
    EXPECT_EQ(m_dialog.listIndex, -1);
}

TEST_F(ExchangeTest, AnEmptyTextSelectsNoEntryAndReadsBackEmpty) {
    // Both kinds of exchange are tried because an empty text begins any item, so a plain prefix
    // search would match the first one.
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact);
        m_dialog.exact = exact;
        m_dialog.entry = "Green";
        ASSERT_TRUE(m_dialog.UpdateData(FALSE));
        // This makes sure there is a selection for the empty text to clear.
        ASSERT_EQ(Combo(kEntry)->GetCurSel(), 1);
        m_dialog.entry.Empty();
        ASSERT_TRUE(m_dialog.UpdateData(FALSE));
        EXPECT_EQ(Combo(kEntry)->GetCurSel(), CB_ERR);
        ASSERT_TRUE(m_dialog.UpdateData(TRUE));
        EXPECT_EQ(m_dialog.entry, "");
    }
    // Selecting the empty text directly clears a drop list's selection too.
    Combo(kList)->SetCurSel(1);
    EXPECT_EQ(Combo(kList)->SelectString(-1, ""), CB_ERR);
    EXPECT_EQ(Combo(kList)->GetCurSel(), CB_ERR);
    EXPECT_EQ(Combo(kList)->FindString(-1, ""), CB_ERR);
}

TEST_F(ExchangeTest, RealNumbersAreReadWholeAndFinite) {
    struct Case {
        const char* text;
        const char* message; // null: accepted
        // Compared only for accepted texts.
        float value;
    };
    // " -0.5 " and "600" are well-formed numbers and fail only on the range, so they get the other
    // message. "1e39" is too large for a float, whose maximum is about 3.4e38, and counts as no
    // number.
    const Case cases[] = {
        {"12.25", nullptr, 12.25f},
        {" -0.5 ", "Please enter a number between 0 and 500.", 0},
        {"3e2", nullptr, 300.0f},
        {"", "Please enter a number.", 0},
        {"abc", "Please enter a number.", 0},
        {"2.5 lb", "Please enter a number.", 0},
        {"2,5", "Please enter a number.", 0},
        {"nan", "Please enter a number.", 0},
        {"inf", "Please enter a number.", 0},
        {"1e39", "Please enter a number.", 0},
        {"600", "Please enter a number between 0 and 500.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedMessageBoxes boxes;
        if (c.message)
            boxes.Expect(c.message);
        // No accepted case expects 7, so a value left unread would show.
        m_dialog.weight = 7.0f;
        vyx::test::SetText(&m_dialog, kWeight, c.text);
        const BOOL ok = m_dialog.UpdateData(TRUE);
        EXPECT_EQ(ok != FALSE, c.message == nullptr);
        if (ok) {
            EXPECT_FLOAT_EQ(m_dialog.weight, c.value);
        }
        // A number out of range has already been stored when the range check refuses it, so a
        // refused text promises only a finite member, not the old value.
        EXPECT_TRUE(std::isfinite(m_dialog.weight));
        // Nothing pending means that the expected message was really shown.
        EXPECT_EQ(boxes.Pending(), 0u);
    }
}

// --- tree ---

TEST_F(ControlsTest, TreeKeepsSortedOrderDataAndWalks) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(0, 0, 300, 300), &m_parent, 200));
    // Sorting ignores case: by character code "armour" would come after "Weapons".
    HTREEITEM weapons = tree.InsertItem("Weapons", TVI_ROOT, TVI_SORT);
    HTREEITEM armour = tree.InsertItem("armour", TVI_ROOT, TVI_SORT);
    HTREEITEM potions = tree.InsertItem("Potions", TVI_ROOT, TVI_SORT);
    HTREEITEM sword = tree.InsertItem("Sword", weapons, TVI_SORT);
    HTREEITEM axe = tree.InsertItem("axe", weapons, TVI_SORT);
    HTREEITEM bow = tree.InsertItem("Bow", weapons, TVI_SORT);
    // TVI_FIRST and a sibling handle override the sorted place. The children go from axe, Bow,
    // Sword to Dagger, axe, Bow, Sword, and then Club goes in behind Bow.
    HTREEITEM first = tree.InsertItem("Dagger", weapons, TVI_FIRST);
    HTREEITEM after = tree.InsertItem("Club", weapons, bow); // right after Bow
    tree.SetItemData(sword, 42);
    EXPECT_EQ(tree.GetItemData(sword), 42u);
    EXPECT_EQ(tree.GetItemData(axe), 0u);
    // Three top-level items and five children: the count covers all levels, open or not.
    EXPECT_EQ(tree.GetCount(), 8u);

    // Sibling and child walks, both ways.
    auto children = [&](HTREEITEM parent) {
        std::vector<CString> names;
        // TVI_ROOT as the parent yields the first top-level item, so the same walk serves both
        // levels.
        for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
            names.push_back(tree.GetItemText(i));
        return names;
    };
    EXPECT_EQ(children(TVI_ROOT), (std::vector<CString>{"armour", "Potions", "Weapons"}));
    EXPECT_EQ(children(weapons), (std::vector<CString>{"Dagger", "axe", "Bow", "Club", "Sword"}));
    EXPECT_EQ(tree.GetRootItem(), armour);
    EXPECT_EQ(tree.GetPrevSiblingItem(potions), armour);
    EXPECT_EQ(tree.GetPrevSiblingItem(armour), nullptr);
    EXPECT_EQ(tree.GetParentItem(after), weapons);
    EXPECT_EQ(tree.GetParentItem(weapons), nullptr);
    EXPECT_EQ(tree.GetNextItem(first, TVGN_NEXT), axe);
    EXPECT_EQ(tree.GetNextItem(axe, TVGN_PARENT), weapons);
    EXPECT_TRUE(tree.ItemHasChildren(weapons));
    EXPECT_FALSE(tree.ItemHasChildren(potions));

    // Visible walks skip the children of collapsed items.
    auto visible = [&] {
        std::vector<HTREEITEM> items;
        for (HTREEITEM i = tree.GetFirstVisibleItem(); i; i = tree.GetNextVisibleItem(i))
            items.push_back(i);
        return items;
    };
    // New items start collapsed, so the children of Weapons are missing here.
    EXPECT_EQ(visible(), (std::vector<HTREEITEM>{armour, potions, weapons}));
    tree.Expand(weapons, TVE_EXPAND);
    EXPECT_EQ(visible(),
              (std::vector<HTREEITEM>{armour, potions, weapons, first, axe, bow, after, sword}));
    EXPECT_EQ(tree.GetPrevVisibleItem(first), weapons);
    tree.Expand(weapons, TVE_TOGGLE);
    // The toggle closed Weapons again, and as the last top-level item it has nothing visible after
    // it.
    EXPECT_EQ(tree.GetNextVisibleItem(weapons), nullptr);

    // Selection by code and by a click on an item's row, which a hit test finds.
    EXPECT_TRUE(tree.SelectItem(potions));
    EXPECT_EQ(tree.GetSelectedItem(), potions);
    EXPECT_EQ(tree.GetNextItem(nullptr, TVGN_CARET), potions);
    CRect row;
    // TRUE asks for the rectangle of the text alone, so a point a little right of its left edge
    // lies on the label.
    ASSERT_TRUE(tree.GetItemRect(weapons, &row, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(CPoint(row.left + 20, row.CenterPoint().y), &flags), weapons);
    // TVHT_ONITEM combines several bits, for icon, label and state image, so it is tested as a
    // mask and not for equality.
    EXPECT_NE(flags & TVHT_ONITEM, 0u);
    EXPECT_EQ(tree.HitTest(CPoint(150, 290), &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
    // Potions is still selected, so only a click that works can bring the selection to Weapons.
    vyx::test::Click(&tree, CPoint(row.left + 20, row.CenterPoint().y));
    EXPECT_EQ(tree.GetSelectedItem(), weapons);
}

TEST_F(ControlsTest, DeletingTheDropTargetForgetsIt) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_parent, 200));
    HTREEITEM weapons = tree.InsertItem("Weapons");
    HTREEITEM sword = tree.InsertItem("Sword", weapons);
    HTREEITEM potions = tree.InsertItem("Potions");
    // The lambdas capture by reference, so they use the handles as they stand when called,
    // including those renewed at the end of a turn.
    const std::function<void()> deletes[] = {
        [&] { tree.DeleteItem(weapons); }, // the target's parent
        [&] { tree.DeleteAllItems(); },
    };
    for (const auto& remove : deletes) {
        tree.SelectDropTarget(sword);
        EXPECT_EQ(tree.GetDropHilightItem(), sword);
        remove();
        EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
        // The general query must forget the target as well as the dedicated one.
        EXPECT_EQ(tree.GetNextItem(nullptr, TVGN_DROPHILITE), nullptr);
        // A new target does not touch the deleted one.
        weapons = tree.InsertItem("Weapons");
        sword = tree.InsertItem("Sword", weapons);
        // Moving the highlight to a new item and then clearing it makes the tree deal with the
        // previous target each time, which must no longer be the deleted item.
        tree.SelectDropTarget(sword);
        tree.SelectDropTarget(nullptr);
    }
    (void)potions;
}

} // namespace
