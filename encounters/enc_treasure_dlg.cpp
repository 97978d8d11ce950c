/*
 * Shows the treasure of one encounter in read-only fields laid over a bitmap. The constructor
 * marks the rectangles that answer a right click with help; OnInitDialog then moves the template's
 * controls to their places on the picture, copies lines and totals from m_pEncounter and sends
 * them to the screen with UpdateData. Nothing flows back, as OnOK closes without an exchange. The
 * extra gold and text are not taken from the encounter here, so they show whatever their members
 * held before DoModal.
 */
#include "encounters/enc_treasure_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/gem_buttons.h"
#include "platform/core/message_box.h"

namespace {

constexpr DWORD kNumberStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_RIGHT;
// Without LBS_SORT the lists keep the order of the encounter's arrays.
constexpr DWORD kListStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT;

// The positions given here are provisional: OnInitDialog moves every one of these controls, so a
// control added here needs a place there too.
vyx::DialogTemplateRegistrar treasureTemplate(
    {IDD_ENC_TREASURE,
     "Treasure",
     0,
     0,
     490,
     300,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {IDC_ENC_TREASURE_MAGIC_ITEMS, "LISTBOX", "", 10, 15, 265, 75, kListStyle},
         {IDC_ENC_TREASURE_GEMS, "LISTBOX", "", 10, 110, 265, 75, kListStyle},
         {IDC_ENC_TREASURE_ART, "LISTBOX", "", 10, 210, 135, 50, kListStyle},
         {IDC_ENC_TREASURE_ART_VALUE, "EDIT", "", 170, 235, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_MAGIC_XP, "EDIT", "", 305, 50, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_GEM_VALUE, "EDIT", "", 300, 140, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_EXTRA_TEXT, "EDIT", "", 261, 211, 160, 43,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY | ES_MULTILINE |
              ES_AUTOVSCROLL},
         {IDC_ENC_TREASURE_PLATINUM, "EDIT", "", 441, 40, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_GOLD, "EDIT", "", 441, 60, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_SILVER, "EDIT", "", 441, 80, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_COPPER, "EDIT", "", 441, 100, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_ELECTRUM, "EDIT", "", 416, 135, 40, 14, kNumberStyle},
         {IDC_ENC_TREASURE_EXTRA_GOLD, "EDIT", "", 429, 228, 42, 12, kNumberStyle},
     }});

void Fill(CListBox& list, const CStringArray& lines) {
    list.ResetContent();
    for (const CString& line : lines)
        list.AddString(line);
}

} // namespace

CEncTreasureDlg::CEncTreasureDlg(CWnd* parent)
    : CBitmapDialog(IDD_ENC_TREASURE, "Enc10.bmp", parent) {
    // Each row is a help topic followed by left, top, right and bottom. These are edges, while the
    // MoveWindow calls in OnInitDialog take a width and a height: the row from 413 to 528 is 115
    // wide.
    const int regions[][5] = {
        {999174, 15, 4, 81, 23},      {999175, 413, 65, 528, 80},   {999176, 9, 314, 79, 332},
        {999179, 429, 210, 530, 225}, {999178, 11, 160, 67, 178},   {999177, 228, 356, 338, 371},
        {999180, 392, 315, 493, 329}, {999181, 643, 353, 707, 367}, {999182, 644, 453, 714, 478},
        {999183, 606, 68, 660, 85},   {999184, 629, 104, 660, 118}, {999185, 625, 135, 660, 149},
        {999186, 620, 167, 660, 184}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
}

void CEncTreasureDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CEncTreasureDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ENC_TREASURE_MAGIC_ITEMS, m_listMagicItems);
    DDX_Control(dx, IDC_ENC_TREASURE_GEMS, m_listGems);
    DDX_Control(dx, IDC_ENC_TREASURE_ART, m_listArt);
    DDX_Text(dx, IDC_ENC_TREASURE_COPPER, m_nCopper);
    DDX_Text(dx, IDC_ENC_TREASURE_GOLD, m_nGold);
    DDX_Text(dx, IDC_ENC_TREASURE_PLATINUM, m_nPlatinum);
    DDX_Text(dx, IDC_ENC_TREASURE_SILVER, m_nSilver);
    DDX_Text(dx, IDC_ENC_TREASURE_ELECTRUM, m_nElectrum);
    DDX_Text(dx, IDC_ENC_TREASURE_ART_VALUE, m_nArtValue);
    DDX_Text(dx, IDC_ENC_TREASURE_GEM_VALUE, m_nGemValue);
    DDX_Text(dx, IDC_ENC_TREASURE_MAGIC_XP, m_nMagicXP);
    DDX_Text(dx, IDC_ENC_TREASURE_EXTRA_GOLD, m_nTreasureGold);
    DDX_Text(dx, IDC_ENC_TREASURE_EXTRA_TEXT, m_strTreasureText);
}

BOOL CEncTreasureDlg::OnInitDialog() {
    // Must run first: its data exchange attaches the list boxes that are moved and filled below.
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    // The button carries IDOK, so pressing it ends in OnOK.
    encounters::CreateGem(*this, m_btnClose, 646, 453, IDOK, "&C");
    // MoveWindow works in pixels, as the bitmap does, while the template's dialog units depend on
    // the font. This first list spans 15 to 413 across and 24 to 146 down.
    m_listMagicItems.MoveWindow(15, 24, 398, 122);
    m_listGems.MoveWindow(15, 179, 398, 122);
    m_listArt.MoveWindow(15, 341, 203, 81);
    const struct {
        UINT id;
        int x, y, width, height;
    } places[] = {{IDC_ENC_TREASURE_ART_VALUE, 255, 382, 60, 23},
                  {IDC_ENC_TREASURE_MAGIC_XP, 458, 81, 60, 23},
                  {IDC_ENC_TREASURE_GEM_VALUE, 450, 228, 60, 23},
                  {IDC_ENC_TREASURE_EXTRA_TEXT, 392, 343, 240, 70},
                  {IDC_ENC_TREASURE_PLATINUM, 662, 65, 60, 23},
                  {IDC_ENC_TREASURE_GOLD, 662, 98, 60, 23},
                  {IDC_ENC_TREASURE_SILVER, 662, 130, 60, 23},
                  {IDC_ENC_TREASURE_COPPER, 662, 163, 60, 23},
                  {IDC_ENC_TREASURE_ELECTRUM, 624, 219, 60, 23},
                  {IDC_ENC_TREASURE_EXTRA_GOLD, 644, 371, 63, 20}};
    for (const auto& p : places)
        GetDlgItem(p.id)->MoveWindow(p.x, p.y, p.width, p.height);
    // The electrum field has to stay in the template because DoDataExchange looks it up by id; it
    // is hidden here and its value set to 0 below.
    GetDlgItem(IDC_ENC_TREASURE_ELECTRUM)->ShowWindow(SW_HIDE);
    // Without an encounter the lists stay empty and the amounts keep the values their members
    // already had.
    if (m_pEncounter) {
        const CTrea& treasure = m_pEncounter->m_treasure;
        Fill(m_listMagicItems, treasure.m_magicItems);
        Fill(m_listGems, treasure.m_gems);
        Fill(m_listArt, treasure.m_artObjects);
        m_nCopper = treasure.m_copper;
        m_nSilver = treasure.m_silver;
        m_nGold = treasure.m_gold;
        m_nPlatinum = treasure.m_platinum;
        m_nArtValue = treasure.m_artValue;
        m_nGemValue = treasure.m_gemValue;
        m_nMagicXP = treasure.m_magicXP;
    }
    m_nElectrum = 0;
    // Has to follow the assignments above, since the exchange made by the base call showed the
    // members as they were then.
    UpdateData(FALSE);
    return TRUE;
}

// The fields only show: Close ends the view without reading them back.
void CEncTreasureDlg::OnOK() {
    EndDialog(IDOK);
}

void CEncTreasureDlg::OnRButtonDown(UINT flags, CPoint point) {
    // The base handler gets the click whether or not a region was hit.
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
