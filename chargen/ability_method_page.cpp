/*
 * Common ground of the wizard pages that roll ability scores with dice. The base page loads one
 * picture for each die face at construction and frees them at destruction; the dice it creates
 * borrow those handles. It also ties the score slots, by control id, to the integers that hold the
 * scores. The slots page built on it owns six such scores, exchanges them with read-only fields
 * and rolls once when first shown. The functions at the end build its dialog template, whose
 * controls are placed at run time.
 */
#include "chargen/ability_method_page.h"

#include "chargen/page_support.h"
#include "platform/ui/picture_resources.h"

#include <ctime>

using namespace chargen;

CAbilityMethodPage::CAbilityMethodPage(UINT templateId, const char* script, const char* sound,
                                       const char* background, int helpCapacity, int faces)
    : CMyPage(templateId), m_faces(static_cast<std::size_t>(faces), nullptr),
      m_helpRegions(CHelpRegions::InPixels(helpCapacity)) {
    m_strScriptPath += script;
    m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = background;
    LoadDieFaces();
}

CAbilityMethodPage::~CAbilityMethodPage() {
    FreeDieFaces();
}

void CAbilityMethodPage::AddHotRegion(int helpId, int left, int top, int right, int bottom) {
    m_helpRegions.Add(helpId, left, top, right, bottom);
}

void CAbilityMethodPage::AddHotRegions(std::span<const layout::HelpRegion> regions) {
    for (const layout::HelpRegion& r : regions)
        AddHotRegion(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);
}

void CAbilityMethodPage::OnRButtonDown(UINT, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point));
}

// Slot 0 holds face 1, from resource kDieFaceFirst. Filled slots are skipped, so a second call
// does not overwrite a handle that still has to be freed.
void CAbilityMethodPage::LoadDieFaces() {
    CDibPainter painter;
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (!m_faces[i])
            m_faces[i] = painter.LoadDIBResource(kDieFaceFirst + static_cast<UINT>(i));
    }
}

void CAbilityMethodPage::FreeDieFaces() {
    for (HDIB& face : m_faces)
        FreeDibHandle(&face);
}

// Faces count from 1: face 3 shows m_faces[2]. Face 0 wraps to a huge unsigned index and so, like
// a face past the last, gives no picture.
void CAbilityMethodPage::ShowDieFace(CDiePicture& die, int face) {
    die.m_nFace = face;
    const std::size_t index = static_cast<std::size_t>(face - 1);
    die.m_currentFace = index < m_faces.size() ? m_faces[index] : nullptr;
    if (die.GetSafeHwnd())
        die.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CAbilityMethodPage::CreateDiePicture(CDiePicture& die, const CRect& cell) {
    if (die.GetSafeHwnd())
        return;
    // The window starts at 1 by 1 pixel in the cell's corner and SizeToContent grows it to the
    // picture, so LoadBitmaps has to come before that.
    die.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(cell.TopLeft(), CSize(1, 1)), this, 0);
    die.m_nFace = 1;
    die.m_currentFace = m_faces.empty() ? nullptr : m_faces[0];
    die.LoadBitmaps(kDieFaceFirst);
    die.SizeToContent();
    die.UpdatePalette();
}

void CAbilityMethodPage::DestroyDiePictures(std::span<CDiePicture> dice) {
    for (CDiePicture& die : dice) {
        if (die.GetSafeHwnd())
            die.DestroyWindow();
    }
}

void CAbilityMethodPage::DressButton(CDibButton& button, int x, int y) {
    DressGemButton(button, x, y);
}

// Stores the addresses, not the values: the six integers must live as long as m_rolled uses them.
void CAbilityMethodPage::AimAbilities(int& strength, int& dexterity, int& constitution,
                                      int& intelligence, int& wisdom, int& charisma) {
    const std::pair<int, int*> aims[] = {{1026, &strength},     {1133, &dexterity},
                                         {1034, &constitution}, {1056, &intelligence},
                                         {1111, &wisdom},       {1100, &charisma}};
    for (const auto& [slotId, score] : aims)
        m_rolled.m_pAbility[CRolledValues::SlotIndex(slotId)] = score;
}

void CAbilityMethodPage::SetChips(std::initializer_list<int> ids) {
    m_rolled.m_naChipIds.RemoveAll();
    for (int id : ids)
        m_rolled.m_naChipIds.Add(static_cast<DWORD>(id));
    m_rolled.m_nChipCount = static_cast<int>(ids.size());
}

void CAbilityMethodPage::MoveControl(int id, int x, int y) {
    MoveDoubled(GetDlgItem(id), x, y);
}

// --- CScoreSlotsPage ---

CScoreSlotsPage::CScoreSlotsPage(UINT templateId, const char* script, const char* sound,
                                 const char* background, int faces,
                                 std::span<const layout::HelpRegion> regions, UINT rollId,
                                 UINT resetId, int startScore)
    : CAbilityMethodPage(templateId, script, sound, background, 15, faces), m_rollId(rollId),
      m_resetId(resetId) {
    SetAllScores(startScore);
    AimAbilities(m_nStrength, m_nDexterity, m_nConstitution, m_nIntelligence, m_nWisdom,
                 m_nCharisma);
    m_rolled.m_nControlsPending = 1;
    AddHotRegions(regions);
    OnCommandId(rollId, [this] { OnRoll(); });
    OnCommandId(resetId, [this] { OnReset(); });
}

BOOL CScoreSlotsPage::OnInitDialog() {
    CMyPage::OnInitDialog();
    EnableNext(FALSE);
    return TRUE;
}

// Each id must go with the same score here as in AimAbilities, 1026 with strength for one, or a
// field would show another ability's score.
void CScoreSlotsPage::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(m_resetId), m_resetButton);
    DDX_Control(dx, static_cast<int>(m_rollId), m_rollButton);
    DDX_Text(dx, 1100, m_nCharisma);
    DDX_Text(dx, 1034, m_nConstitution);
    DDX_Text(dx, 1133, m_nDexterity);
    DDX_Text(dx, 1056, m_nIntelligence);
    DDX_Text(dx, 1026, m_nStrength);
    DDX_Text(dx, 1111, m_nWisdom);
}

Scores CScoreSlotsPage::CurrentScores() const {
    return {m_nStrength, m_nDexterity, m_nConstitution, m_nIntelligence, m_nWisdom, m_nCharisma};
}

void CScoreSlotsPage::FirstShowRoll() {
    m_nFirstShow = 0;
    DressButton(m_rollButton, 325, 7);
    DressButton(m_resetButton, 325, 218);
    // The seed has to be set before the first roll; it changes once a second.
    srand(static_cast<unsigned>(std::time(nullptr)));
    OnRoll();
}

void CScoreSlotsPage::SetAllScores(int value) {
    m_nCharisma = m_nConstitution = m_nDexterity = m_nIntelligence = m_nStrength = m_nWisdom =
        value;
}

// A value outside 1 to 6 is still stored, but the die keeps the face it already shows.
void CScoreSlotsPage::SetDieFace(CDiePicture& die, int value) {
    die.m_nValue = value;
    ShowDieFace(die, value >= 1 && value <= 6 ? value : die.m_nFace);
}

void CScoreSlotsPage::PlaceSlots(int x) {
    PlaceChips(kSlotIds, x);
}

// `chipIds` must hold kAbilityCount ids, one for each row from the top. Positions are halved in
// whole numbers before MoveControl, so an x of 325 is passed on as 162.
void CScoreSlotsPage::PlaceChips(const int* chipIds, int x) {
    for (int row = 0; row < kAbilityCount; ++row)
        MoveControl(chipIds[row], x / 2, layout::kChipRowY[row] / 2);
}

// The two button ids must be those given to the page's constructor, which binds its handlers to
// them.
DialogTemplate SlotsPageTemplate(UINT id, std::initializer_list<int> chipIds, UINT rollId,
                                 UINT resetId) {
    DialogTemplate t = PageTemplate(id);
    for (int chip : chipIds)
        t.items.push_back(NumberField(chip));
    for (int slot : CScoreSlotsPage::kSlotIds)
        t.items.push_back(NumberField(slot));
    t.items.push_back(PictureButtonItem(static_cast<int>(rollId), "&Roll"));
    t.items.push_back(PictureButtonItem(static_cast<int>(resetId), "Re&set"));
    return t;
}

// The field sits at 0, 0 until the page moves it, as PlaceChips does.
DialogItem NumberField(int id, bool visible) {
    return {id,  "EDIT",
            "0", 0,
            0,   16,
            12,  WS_CHILD | (visible ? WS_VISIBLE : 0) | ES_READONLY | ES_RIGHT | WS_BORDER};
}

DialogItem PictureButtonItem(int id, const char* text) {
    return {id, "BUTTON", text, 0, 0, 16, 16, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW};
}
