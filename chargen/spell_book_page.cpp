/*
 * Drives the page on which a new wizard fills a spell book. The rules object holds the lists,
 * chances and outcome; the double-click handlers pass a choice to it and call ShowRules, which
 * copies its state into form, lists, displays and pictures. SetCharacter must come before
 * InitSpellBook, which hands the stored Intelligence and school to the rules. Whether the rules
 * report a specialist decides narration, background, controls and help regions, set together in
 * ShowMode. Hiding the page writes the book to the record. The page owns its pictures, while the
 * two picture buttons borrow them.
 */
#include "chargen/spell_book_page.h"

#include "chargen/char_sheet.h"
#include "chargen/page_support.h"
#include "chargen/rules/combinations.h"
#include "chargen/rules/spell_book_store.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <span>

using namespace chargen;

namespace {

// A picture's slot in m_pictures is its resource number minus this one: 597 goes to slot 0 and 610
// to slot 13. Slot 1, which would be 598, is not loaded.
constexpr int kFirstPicture = 597;
// The nine banners and four outcome pictures (598 is not one of them).
constexpr int kPageOwnedPictures[] = {597, 599, 600, 601, 602, 603, 604,
                                      605, 606, 607, 608, 609, 610};
constexpr int kWizardSpellCategory = 882;

// Pixels to the template's dialog units.
DialogItem ListItem(const layout::ListPlace& place, DWORD extra = 0) {
    const layout::Box& b = place.box;
    return {static_cast<int>(place.id),
            "LISTBOX",
            "",
            UnitsX(b.left),
            UnitsY(b.top),
            UnitsX(b.right - b.left),
            UnitsY(b.bottom - b.top),
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
                LBS_NOINTEGRALHEIGHT | extra};
}

DialogTemplate Char4Template() {
    DialogTemplate t = PageTemplate(IDD_PPCHAR4);
    t.items = {ListItem(layout::kSchoolSpellList),
               ListItem(layout::kOtherSpellList, LBS_USETABSTOPS),
               ListItem(layout::kBookSpellList)};
    const layout::Box& name = layout::kBookNameEdit;
    t.items.push_back({static_cast<int>(IDC_SPELLS_BOOK_NAME), "EDIT", "", UnitsX(name.left),
                       UnitsY(name.top), UnitsX(name.right - name.left),
                       UnitsY(name.bottom - name.top),
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL});
    // These edits and the statics below have no size and no WS_VISIBLE. They hold the figures and
    // texts that DoDataExchange binds, while the player sees the digit displays and pictures.
    for (UINT id : {IDC_SPELLS_MAX, IDC_SPELLS_CHANCE_OTHER, IDC_SPELLS_CHANCE_SCHOOL})
        t.items.push_back({static_cast<int>(id), "EDIT", "0", 0, 0, 0, 0, WS_CHILD | ES_READONLY});
    for (UINT id : {IDC_SPELLS_OTHER_TITLE, IDC_SPELLS_SCHOOL_TITLE, IDC_SPELLS_OUTCOME})
        t.items.push_back({static_cast<int>(id), "STATIC", "", 0, 0, 0, 0, WS_CHILD});
    t.items.push_back({static_cast<int>(IDC_SPELLS_RESET), "BUTTON", "Reset Spells", 0, 0, 16, 16,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    t.items.push_back({static_cast<int>(IDC_SPELLS_CLEAR), "BUTTON", "Clear", 0, 0, 16, 16,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char4Template());

// The school banners by resource, and the outcome pictures' words.
struct Banner {
    int resource;
    const char* text;
};
constexpr Banner kBanners[] = {{597, "ABJURATION"},
                               {599, "CONJURATION / SUMMONING"},
                               {600, "ENCHANTMENT / CHARM"},
                               {601, "ILLUSION"},
                               {602, "INVOCATION / EVOCATION"},
                               {603, "LESSER/GREATER DIVINATION"},
                               {604, "NECROMANCY"},
                               {605, "ALTERATION"},
                               {606, ""}}; // blank: a generalist's, and no school
// The page's own cache takes 607 to 610; the four later ones are registered here but not loaded by
// it.
constexpr Banner kOutcomes[] = {{607, "Spell learned"},
                                {608, "No more spells"},
                                {609, "Choose your spells"},
                                {610, "Spell not learned"},
                                // The update wizard's spell page.
                                {670, "Spells learned before are in the book"},
                                {677, "Not added: that level is full"},
                                {678, "That level is fully memorised"},
                                {679, "Spell memorised"}};

QFont PictureFont(int pixels) {
    QFont font("Liberation Serif");
    // Pixels rather than points, so the text fits these fixed-size images whatever the screen's
    // resolution.
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A school's banner; the blank one (a generalist's, and no school yet) is
// all key colour, which a picture button leaves undrawn: the page shows
// where the emblem stands, not an empty bar.
QImage BannerPicture(const char* text) {
    QImage image(218, 24, QImage::Format_RGB32);
    if (!*text) {
        image.fill(QColor(GetRValue(CDibPainter::kKeyColor), GetGValue(CDibPainter::kKeyColor),
                          GetBValue(CDibPainter::kKeyColor)));
        return image;
    }
    image.fill(QColor(40, 22, 60));
    QPainter p(&image);
    p.setPen(QPen(QColor(196, 160, 84), 2));
    // The 2-pixel pen runs along the rectangle's edge, which ends at 1 + 215 = 216 and 1 + 21 =
    // 22, so the frame stays inside the 218 by 24 image.
    p.drawRect(1, 1, 215, 21);
    p.setFont(PictureFont(13));
    p.setPen(QColor(236, 214, 150));
    p.drawText(QRect(0, 0, 218, 24), Qt::AlignCenter, QString::fromLatin1(text));
    return image;
}

// The words stand in the part the page's 224 by 57 button shows.
QImage OutcomeFace(const char* text, int resource) {
    QImage image(255, 75, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The seal's colour sorts the outcomes: red for a refusal (610, 677), amber for a limit
    // reached (608, 678), green for success (607, 679) and blue for the rest.
    const QColor seal = resource == 610 || resource == 677   ? QColor(150, 30, 30)
                        : resource == 608 || resource == 678 ? QColor(150, 110, 30)
                        : resource == 607 || resource == 679 ? QColor(40, 110, 50)
                                                             : QColor(70, 70, 110);
    p.setPen(QPen(QColor(196, 160, 84), 2));
    p.setBrush(seal);
    p.drawEllipse(QRectF(8, 10, 36, 36));
    p.setFont(PictureFont(17));
    p.setPen(QColor(236, 214, 150));
    // The seal ends at 8 + 36 = 44 and the text runs from 52 to 222, within the 224 pixels the
    // button shows; longer words wrap instead of running out to the right.
    p.drawText(QRect(52, 0, 170, 57), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromLatin1(text));
    return image;
}

} // namespace

void RegisterSpellBookPictures() {
    static bool registered = false;
    // The constructor calls this for each page made; the flag turns the later calls into no-ops.
    if (registered)
        return;
    registered = true;
    // What is registered is a function, not an image, so drawing can wait until a picture is
    // loaded and the toolkit's application exists. The captures are copies because the loop
    // variable is gone by then.
    for (const Banner& banner : kBanners)
        vyx::RegisterBitmapResource(static_cast<UINT>(banner.resource),
                                    [text = banner.text] { return BannerPicture(text); });
    for (const Banner& outcome : kOutcomes)
        vyx::RegisterBitmapResource(static_cast<UINT>(outcome.resource), [outcome] {
            return OutcomeFace(outcome.text, outcome.resource);
        });
}

const CRuntimeClass CPPChar4::runtimeClass =
    CRuntimeClass::Dynamic<CPPChar4>("CPPChar4", &CMyPage::runtimeClass);

CPPChar4::CPPChar4() : CMyPage(IDD_PPCHAR4) {
    RegisterSpellBookPictures();
    // The rules have not been given a character yet; ShowMode builds the narration again when the
    // page is shown.
    BuildNarration();
    m_strBackgroundName = "Spell1.BMP";
    OnCommandId(IDC_SPELLS_RESET, [this] { OnResetSpells(); });
    OnCommandId(IDC_SPELLS_CLEAR, [this] { OnClearSpells(); });
    OnControlNotify(layout::kOtherSpellList.id, LBN_DBLCLK, [this] { OnDblclkSecondaryList(); });
    OnControlNotify(layout::kSchoolSpellList.id, LBN_DBLCLK, [this] { OnDblclkSchoolList(); });
}

CPPChar4::~CPPChar4() {
    // The two picture buttons only borrow the page's pictures.
    for (CDibButton* button : {&m_emblem, &m_outcome})
        button->m_upFace = button->m_currentFace = nullptr;
    // Freed here and not in OnDestroy, so a window created again can reuse them. The buttons were
    // detached first and hold no freed handle.
    for (HDIB& picture : m_pictures)
        FreeDibHandle(&picture);
}

CPSheet* CPPChar4::Sheet() const {
    return dynamic_cast<CPSheet*>(GetParent());
}

CCharRecord* CPPChar4::Record() const {
    CPSheet* sheet = Sheet();
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

// The lowest flagged school wins when several classes set one, and no flag means a generalist.
int CPPChar4::School() const {
    for (int school = 0; school < kSchoolCount; ++school)
        if (m_bSchool[static_cast<std::size_t>(school)])
            return school;
    return kGeneralist;
}

void CPPChar4::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(layout::kSchoolSpellList.id), m_schoolList);
    DDX_Control(dx, static_cast<int>(layout::kOtherSpellList.id), m_otherList);
    DDX_Control(dx, static_cast<int>(layout::kBookSpellList.id), m_bookList);
    DDX_Control(dx, static_cast<int>(IDC_SPELLS_RESET), m_resetButton);
    DDX_Control(dx, static_cast<int>(IDC_SPELLS_CLEAR), m_clearButton);
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_MAX), m_nMaxSpells);
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_CHANCE_OTHER), m_nChanceOther);
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_CHANCE_SCHOOL), m_nChanceSchool);
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_OTHER_TITLE), m_strOtherTitle);
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_SCHOOL_TITLE), m_strSchoolTitle);
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_OUTCOME), m_strOutcome);
    // The player types this one. A handler that calls UpdateData(TRUE) before ShowRules keeps the
    // typed name, because ShowRules ends in UpdateData(FALSE), which writes m_strBookName back
    // into the edit.
    DDX_Text(dx, static_cast<int>(IDC_SPELLS_BOOK_NAME), m_strBookName);
}

BOOL CPPChar4::OnInitDialog() {
    CMyPage::OnInitDialog();
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_SPELLS_BOOK_NAME))))
        name->LimitText(20);
    return TRUE;
}

int CPPChar4::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    // The pictures are drawn with the toolkit's fonts, which need its application.
    CDibPainter painter;
    for (int resource : kPageOwnedPictures) {
        HDIB& picture = m_pictures[static_cast<std::size_t>(resource - kFirstPicture)];
        // A second OnCreate finds the handles from the first and loads nothing twice.
        if (!picture)
            picture = painter.LoadDIBResource(static_cast<UINT>(resource));
    }
    auto picture = [this](CDibButton& button, const layout::Box& b, int resource) {
        button.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(b.left, b.top, b.right, b.bottom), this,
                      0);
        ShowPicture(button, resource);
    };
    picture(m_emblem, layout::kSchoolEmblem, 606);
    picture(m_outcome, layout::kOutcomePicture, 609);
    auto display = [this](CDigitButton& button, const layout::Box& b, int value, int cells) {
        button.m_glyphSize = 1;
        button.m_cells = cells;
        button.m_rightAligned = cells > 2 ? 1 : 0;
        CreateDigitButton(button, b.left, b.top, b.right, b.bottom, value);
    };
    display(m_chanceOther, layout::kOtherChanceCell, 0, 3);
    display(m_otherMarker, layout::kOtherChanceMarker, -100, 0);
    display(m_chanceSchool, layout::kSchoolChanceCell, 0, 3);
    display(m_schoolMarker, layout::kSchoolChanceMarker, -100, 0);
    display(m_maxSpells, layout::kMaxSpellsCell, 0, 0);
    // Set last, so that ShowRules leaves the displays and pictures alone until they exist.
    m_bDisplaysMade = true;
    return 0;
}

void CPPChar4::OnDestroy() {
    for (CDibButton* button : {&m_emblem, &m_outcome}) {
        // Detached before the windows go, so the buttons do not hold on to the page's handles; the
        // pictures themselves stay in m_pictures until the destructor.
        button->m_upFace = button->m_currentFace = nullptr;
        button->DestroyWindow();
    }
    for (CDigitButton* d :
         {&m_chanceOther, &m_otherMarker, &m_chanceSchool, &m_schoolMarker, &m_maxSpells})
        d->DestroyWindow();
    m_bDisplaysMade = false;
    CMyPage::OnDestroy();
}

void CPPChar4::ShowPicture(CDibButton& button, int resource) {
    // A number below 597 turns into a huge unsigned index: 596 - 597 = -1 becomes the largest
    // size_t. The single comparison below thus rejects numbers that are too low as well as too
    // high, and the button then has no picture.
    const std::size_t index = static_cast<std::size_t>(resource - kFirstPicture);
    button.m_upFace = button.m_currentFace =
        index < m_pictures.size() ? m_pictures[index] : nullptr;
    button.UpdatePalette();
    if (button.GetSafeHwnd())
        button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CPPChar4::LoadCatalogue() {
    if (!m_catalogue)
        m_catalogue = std::make_unique<CIDRay>();
    m_catalogue->LoadCategory(kWizardSpellCategory, FALSE);
    for (CHelpListBox* list : {&m_schoolList, &m_otherList, &m_bookList}) {
        // The lists borrow the array, so m_catalogue has to outlive their use of it.
        list->m_pItems = &m_catalogue->m_items;
        list->m_strHelpFile = "Spells.hlp";
    }
}

void CPPChar4::SetCharacter(int intelligence, int classCount,
                            const std::array<int, 3>& classCodes) {
    m_nIntelligence = intelligence;
    // Old flags go first, or a character changed from one specialist to another would have two
    // schools and School would report the lower.
    m_bSchool.fill(0);
    // A count of 0 is raised to 1, so the first code is read in any case; a count above 3 would
    // run past the three codes.
    for (int c = 0; c < std::clamp(classCount, 1, 3); ++c) {
        const int code = classCodes[static_cast<std::size_t>(c)];
        // Codes outside the wizard range, such as the other class of a multi-class character, set
        // no flag.
        if (code >= kMage && code <= kTransmuter)
            m_bSchool[static_cast<std::size_t>(SchoolOfClass(code))] = 1;
    }
}

void CPPChar4::InitSpellBook() {
    if (GetSafeHwnd())
        UpdateWindow();
    m_rules.SetCharacter(m_nIntelligence, School());
    m_rules.Reset();
    LoadCatalogue();
    // The school may have changed since the page was shown.
    if (m_bShown)
        ShowMode();
    ShowRules();
}

void CPPChar4::OnResetSpells() {
    // The button runs the same path as a new character, so it also takes up the Intelligence and
    // school last given to SetCharacter.
    InitSpellBook();
}

void CPPChar4::OnClearSpells() {
    if (GetSafeHwnd())
        UpdateData(TRUE);
    m_rules.Clear();
    ShowRules();
}

void CPPChar4::OnDblclkSecondaryList() {
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    // The line number in the list box serves as the index into the rules' own list. This works
    // because ShowRules fills the box from that list and both are sorted; a change to either order
    // would pick the wrong spell.
    m_rules.LearnOther(m_otherList.GetCurSel());
    ShowRules();
}

void CPPChar4::OnDblclkSchoolList() {
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    m_rules.LearnSchool(m_schoolList.GetCurSel());
    ShowRules();
}

void CPPChar4::ShowRules() {
    // The members are set before the window test, so they are right even without a window and
    // reach the controls at a later exchange.
    const SchoolSpells& school = SpellsOfSchool(m_rules.School());
    m_nMaxSpells = m_rules.MaxSpellCount();
    m_nSpellsLearned = m_rules.SpellsLearned();
    m_nChanceOther = m_rules.ChanceOther();
    m_nChanceSchool = m_rules.ChanceSchool();
    m_strOtherTitle = school.otherTitle;
    m_strSchoolTitle = school.schoolTitle;
    m_strOutcome = m_rules.OutcomeMessage();
    if (!GetSafeHwnd())
        return;
    auto fill = [](CHelpListBox& list, const SortedItemList& items) {
        list.ResetContent();
        for (const CString& text : items.Texts())
            list.AddString(text);
    };
    fill(m_schoolList, m_rules.SchoolList());
    fill(m_otherList, m_rules.OtherList());
    fill(m_bookList, m_rules.Book());
    // Refilling dropped the box's selection; the rules' selected spell is marked again unless the
    // outcome is neutral.
    if (m_rules.BookSelection() >= 0 && m_rules.Outcome() != BookOutcome::kNeutral)
        m_bookList.SetCurSel(m_rules.BookSelection());
    if (m_bDisplaysMade) {
        SetDigitButtonValue(m_chanceOther, m_nChanceOther);
        // The school chance applies to a specialist, so for a generalist both school displays get
        // 9999 in place of the percentage and the marker value.
        SetDigitButtonValue(m_chanceSchool, m_rules.Specialist() ? m_nChanceSchool : 9999);
        SetDigitButtonValue(m_schoolMarker, m_rules.Specialist() ? -100 : 9999);
        SetDigitButtonValue(m_maxSpells, m_nMaxSpells);
        ShowPicture(m_emblem, school.emblem);
        ShowPicture(m_outcome, chargen::OutcomePicture(m_rules.Outcome()));
    }
    UpdateData(FALSE);
}

void CPPChar4::BuildNarration() {
    const bool specialist = m_rules.Specialist();
    m_strScriptPath = m_strWizardFolder + (specialist ? "PPSpell2.spt" : "PPSpell1.spt");
    // Emptied first because ShowMode calls this on each showing and the sounds would pile up.
    m_saSounds.RemoveAll();
    const std::initializer_list<const char*> generalist = {"Final80.WAV", "Final81.WAV",
                                                           "Final82.WAV"};
    const std::initializer_list<const char*> school = {"Final80.WAV", "Final81.WAV", "Final83.WAV",
                                                       "Final82.WAV"};
    for (const char* sound : specialist ? school : generalist)
        m_saSounds.Add(m_strWizardFolder + sound);
}

void CPPChar4::PlaceControls() {
    for (const auto& [list, place] : {std::pair{&m_schoolList, layout::kSchoolSpellList},
                                      std::pair{&m_otherList, layout::kOtherSpellList},
                                      std::pair{&m_bookList, layout::kBookSpellList}}) {
        const layout::Box& b = place.box;
        if (list->GetSafeHwnd())
            list->MoveWindow(b.left, b.top, b.right - b.left, b.bottom - b.top);
    }
    if (CWnd* name = GetDlgItem(static_cast<int>(IDC_SPELLS_BOOK_NAME))) {
        const layout::Box& b = layout::kBookNameEdit;
        name->MoveWindow(b.left, b.top, b.right - b.left, b.bottom - b.top);
    }
    DressGemButton(m_resetButton, layout::kResetSpellsHalfX, layout::kResetSpellsHalfY);
    DressGemButton(m_clearButton, layout::kClearSpellsHalfX, layout::kClearSpellsHalfY);
    // A generalist does not see the school list; the box is hidden, though ShowRules still fills
    // it.
    m_schoolList.ShowWindow(m_rules.Specialist() ? SW_SHOW : SW_HIDE);
}

void CPPChar4::RebuildHelpRegions() {
    // Starts from an empty set, since the previous mode's regions would otherwise remain beside
    // the new ones.
    m_helpRegions = CHelpRegions::InPixels(kMaxHelpRegions);
    auto add = [this](std::span<const layout::HelpRegion> regions) {
        for (const layout::HelpRegion& r : regions)
            m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);
    };
    if (m_rules.Specialist())
        add(layout::kSpecialistSpellRegions);
    else
        add(layout::kGeneralistSpellRegions);
    add(layout::kCommonSpellRegions);
}

void CPPChar4::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        // Only a book shown goes back: a page hidden twice writes it once.
        if (m_bShown)
            StoreSpellBook();
        m_bShown = false;
        return;
    }
    m_bShown = true;
    // The catalogue is kept between showings; InitSpellBook is what loads it again.
    if (!m_catalogue)
        LoadCatalogue();
    ShowMode();
    ShowRules();
}

void CPPChar4::ShowMode() {
    BuildNarration();
    SetBackground(m_rules.Specialist() ? "Spell2.BMP" : "Spell1.BMP");
    PlaceControls();
    RebuildHelpRegions();
}

void CPPChar4::StoreSpellBook() {
    CCharRecord* record = Record();
    if (!record)
        return;
    // Fetches the name as typed; the spells come from the rules, not from the list box.
    if (GetSafeHwnd())
        UpdateData(TRUE);
    StoreNewSpellBook(*record, m_strBookName, m_rules.Book().Texts(), m_rules, m_catalogue.get());
}

void CPPChar4::OnRButtonDown(UINT, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
