/*
 * Edits a set of terrain flags as check boxes laid over a picture that carries their labels. The
 * terrain tables drive everything: the template, the flag-to-control pairs, the group lists and
 * the pixel places are all derived from them. OnShowWindow copies m_nFlags into the boxes and OnOK
 * reads them back, so the owner must fill m_nFlags before the window is shown. In between, the
 * group buttons work on the boxes and not on the flags.
 */
#include "monsters/dialogs/terrain_dlg.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/terrain_table.h"
#include "platform/ui/help_engine.h"

namespace {

DialogTemplate TerrainTemplate() {
    DialogTemplate t;
    t.id = IDD_TERRAIN;
    t.caption = "Terrain and Climate";
    t.cx = 476;
    t.cy = 326;
    // The boxes have no text (the picture carries the labels); their template
    // places are replaced by the pixel places of the flag table at show time.
    int n = 0;
    // Lays the boxes out in rows of 20 so that they have valid places until they are moved: n = 19
    // lands at 441, 4 and n = 20 starts the next row at 4, 18.
    auto add = [&](int control) {
        t.items.push_back({control, "BUTTON", "", 4 + (n % 20) * 23, 4 + (n / 20) * 14, 8, 10,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
        ++n;
    };
    for (const monsters::ClimateFreeTerrain& terrain : monsters::ClimateFreeTerrains())
        add(terrain.control);
    // A cell with flag 0 stands for a combination of row and climate that does not exist, and it
    // gets no box.
    for (const monsters::TerrainRow& row : monsters::TerrainRows())
        for (const monsters::TerrainCell& cell : row.cells)
            if (cell.flag)
                add(cell.control);
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(TerrainTemplate());

constexpr UINT kFaceUp = 489, kFaceDown = 490, kFaceAlt = 491;

// Appends `control` to a zero-ended group list.
void Append(int* list, int capacity, int control) {
    // The first zero entry is taken as the end, so the list must start out zeroed. When all
    // entries are in use, the control is left out.
    for (int i = 0; i < capacity; ++i)
        if (list[i] == 0) {
            list[i] = control;
            return;
        }
}

} // namespace

CTerrainDlg::CTerrainDlg(CWnd* parent) : CBitmapDialog(IDD_TERRAIN, "Enc11.bmp", parent) {
    // Flag order: the climate-free terrains (6 to 8), then row by row.
    int pairs = 0;
    // Enters one box in the flag pairs and in the lists it belongs to. Terrain group and climate
    // are independent, so a land box of climate 0 goes into both the land and the cold list.
    auto add = [&](int flag, int control, monsters::TerrainGroup group, int climate) {
        m_flagControls[pairs++] = {flag, control};
        if (group == monsters::TerrainGroup::land)
            Append(m_landControls, 100, control);
        if (group == monsters::TerrainGroup::water)
            Append(m_waterControls, 50, control);
        // Climates 0 and 1 count as cold, 3 and 4 as warm. Climate 2 and the -1 of the
        // climate-free terrains fall in neither list.
        if (climate == 0 || climate == 1)
            Append(m_coldControls, 50, control);
        if (climate == 3 || climate == 4)
            Append(m_warmControls, 60, control);
    };
    for (const monsters::ClimateFreeTerrain& terrain : monsters::ClimateFreeTerrains())
        add(terrain.flag, terrain.control, terrain.group, -1);
    for (const monsters::TerrainRow& row : monsters::TerrainRows())
        for (int climate = 0; climate < monsters::kClimateCount; ++climate)
            if (row.cells[climate].flag)
                add(row.cells[climate].flag, row.cells[climate].control, row.group, climate);
    // The group lists follow flag order, so the rows of both blocks interleave by flag.
    AddHelpRegion(999063, 16, 8, 133, 36);
    // The regions are client pixels over the button places set in OnShowWindow, each with the help
    // context for its spot.
    AddHelpRegion(999064, 16, 40, 120, 64);
    AddHelpRegion(999065, 143, 8, 253, 36);
    AddHelpRegion(999066, 143, 40, 240, 64);
    AddHelpRegion(999067, 261, 8, 327, 36);
    AddHelpRegion(999068, 261, 40, 359, 64);
    AddHelpRegion(999069, 505, 13, 555, 29);
    AddHelpRegion(999070, 505, 33, 584, 50);
    AddHelpRegion(999071, 505, 53, 610, 67);
    AddHelpRegion(999072, 622, 9, 683, 31);
    AddHelpRegion(999073, 622, 35, 700, 61);

    OnCommandId(IDC_TERRAIN_LAND, [this] { OnCheckLand(); });
    OnCommandId(IDC_TERRAIN_WATER, [this] { OnCheckWater(); });
    OnCommandId(IDC_TERRAIN_COLD, [this] { OnCheckCold(); });
    OnCommandId(IDC_TERRAIN_WARM, [this] { OnCheckWarm(); });
    OnCommandId(IDC_TERRAIN_ALL, [this] { OnCheckAll(); });
    OnCommandId(IDC_TERRAIN_NONE, [this] { OnClearAll(); });
}

void CTerrainDlg::AddHelpRegion(int context, int left, int top, int right, int bottom) {
    // The arrays hold 20 regions; a further one is ignored.
    if (m_nHelpRegions >= 20)
        return;
    m_helpContext[m_nHelpRegions] = context;
    m_helpRect[m_nHelpRegions] = CRect(left, top, right, bottom);
    ++m_nHelpRegions;
}

// Returns the context of the first region holding the point. 0 means no region, and OnRButtonDown
// then opens no help.
int CTerrainDlg::HelpContextAt(CPoint point) const {
    for (int i = 0; i < m_nHelpRegions; ++i)
        if (m_helpRect[i].PtInRect(point))
            return m_helpContext[i];
    return 0;
}

void CTerrainDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show)
        return;
    if (CWnd* narrator = GetDlgItem(IDC_NARRATOR_BUTTON))
        narrator->ShowWindow(SW_HIDE);
    struct Place {
        CDibButton* button;
        int x, y;
        UINT id;
    };
    const Place places[] = {
        {&m_btnOK, 623, 9, IDOK},
        {&m_btnCancel, 623, 35, IDCANCEL},
        {&m_btnWater, 18, 9, IDC_TERRAIN_WATER},
        {&m_btnCold, 18, 40, IDC_TERRAIN_COLD},
        {&m_btnLand, 144, 9, IDC_TERRAIN_LAND},
        {&m_btnWarm, 144, 40, IDC_TERRAIN_WARM},
        {&m_btnAll, 263, 9, IDC_TERRAIN_ALL},
        {&m_btnNone, 263, 40, IDC_TERRAIN_NONE},
    };
    // The window can be shown more than once, so a button that already has a window is not created
    // again.
    for (const Place& place : places)
        if (!place.button->GetSafeHwnd())
            CreateDibButton(*place.button, place.x, place.y, place.id, kFaceUp, kFaceDown, kFaceAlt,
                            "");
    for (const monsters::ClimateFreeTerrain& terrain : monsters::ClimateFreeTerrains())
        if (CWnd* box = GetDlgItem(terrain.control))
            box->MoveWindow(monsters::kClimateFreeX, terrain.y, 14, 13);
    // The column depends on the row's block as well as on the climate, while the height comes from
    // the row itself.
    for (const monsters::TerrainRow& row : monsters::TerrainRows())
        for (int climate = 0; climate < monsters::kClimateCount; ++climate)
            if (row.cells[climate].flag)
                if (CWnd* box = GetDlgItem(row.cells[climate].control))
                    box->MoveWindow(monsters::kTerrainColumnX[row.block][climate], row.y, 12, 16);
    // Unused slots of the pair table have control 0 and are skipped, here and in the other loops
    // over it.
    for (const FlagControl& pair : m_flagControls)
        if (pair.control)
            SetCheck(pair.control, m_nFlags[pair.flag] != 0);
}

void CTerrainDlg::SetCheck(int control, bool checked) {
    CheckDlgButton(control, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Ticks boxes and clears none, so ticks made earlier remain. Zero entries are skipped, which lets
// count be the whole capacity of a list.
void CTerrainDlg::CheckAll(const int* controls, int count) {
    for (int i = 0; i < count; ++i)
        if (controls[i])
            SetCheck(controls[i], true);
}

void CTerrainDlg::OnCheckAll() {
    for (const FlagControl& pair : m_flagControls)
        if (pair.control)
            SetCheck(pair.control, true);
}

void CTerrainDlg::OnClearAll() {
    for (const FlagControl& pair : m_flagControls)
        if (pair.control)
            SetCheck(pair.control, false);
}

void CTerrainDlg::ReadChecks() {
    // Index 0 belongs to no box, since flag 0 marks an absent cell, so it is set to 0 by hand.
    m_nFlags[0] = 0;
    for (const FlagControl& pair : m_flagControls)
        if (pair.control)
            m_nFlags[pair.flag] = IsDlgButtonChecked(pair.control) ? 1 : 0;
}

// The flags are written here alone, after the user accepts, so Cancel leaves the owner's values as
// they were.
void CTerrainDlg::OnOK() {
    ReadChecks();
    EndDialog(IDOK);
}

void CTerrainDlg::OnRButtonDown(UINT flags, CPoint point) {
    if (const int context = HelpContextAt(point))
        WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
                static_cast<DWORD_PTR>(context));
    CBitmapDialog::OnRButtonDown(flags, point);
}

void CTerrainDlg::OnMouseMove(UINT flags, CPoint point) {
    CBitmapDialog::OnMouseMove(flags, point);
}
