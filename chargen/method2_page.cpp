/*
 * Rolls two totals of three dice for each ability and lets the player take one of the two as the
 * score. OnRoll fills m_dice and m_totals; Choose copies one total to m_scores, called through
 * ChooseHigher after a roll or through OnSelector for a click. Dice, totals and scores stay in the
 * members, while the selectors, displays and die pictures are created when the page is shown and
 * destroyed when it is hidden. The first show rolls; later ones redraw the kept dice and totals.
 */
#include "chargen/method2_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/first_level_rules.h"
#include "platform/ui/app.h"

#include <ctime>

using namespace chargen;
namespace lay = chargen::layout;

namespace {

DialogTemplate Method2Template() {
    DialogTemplate t = PageTemplate(IDD_PPMETH2);
    t.items.push_back(PictureButtonItem(static_cast<int>(IDC_METH2_ROLL), "&Roll"));
    return t;
}
vyx::DialogTemplateRegistrar registrar(Method2Template());

} // namespace

CPPMeth2::CPPMeth2()
    : CAbilityMethodPage(IDD_PPMETH2, "PPMeth2.spt", "Final33.WAV", "PPChr2.BMP", 20, 6) {
    m_nFontSizeMode = 1;
    for (CDigitButton& display : m_scoreDisplays)
        display.m_glyphSize = 1;
    for (CDigitButton& display : m_totalDisplays)
        display.m_glyphSize = 1;
    AddHotRegions(lay::kMethod2Regions);
    OnCommandId(IDC_METH2_ROLL, [this] { OnRoll(); });
    // Twelve ids cover two selectors for each row. Offset 5 gives row 5 / 2 = 2 and, being odd,
    // the second total.
    OnCommandRange(IDC_METH2_FIRST_SELECTOR, IDC_METH2_FIRST_SELECTOR + 11, [this](UINT id) {
        const int index = static_cast<int>(id - IDC_METH2_FIRST_SELECTOR);
        OnSelector(index / 2, index % 2 != 0);
    });
}

void CPPMeth2::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_METH2_ROLL), m_rollButton);
}

BOOL CPPMeth2::OnInitDialog() {
    CMyPage::OnInitDialog();
    return TRUE;
}

void CPPMeth2::SetDieFace(CDiePicture& die, int value) {
    die.m_nValue = value;
    // A value outside 2 to 6, such as 0, shows face 1, while m_nValue keeps the number that was
    // passed.
    ShowDieFace(die, value >= 2 && value <= 6 ? value : 1);
}

void CPPMeth2::ShowValue(CDigitButton& display, int value) {
    SetDigitButtonValue(display, value);
}

void CPPMeth2::Choose(int row, bool second) {
    // `second` counts as 0 or 1 in the index: row 2 with second true reads m_totals[5]. The score
    // is stored even when the selector has no window yet.
    m_scores[row] = m_totals[2 * row + second];
    ShowValue(m_scoreDisplays[row], m_scores[row]);
    if (Selector(row, second).GetSafeHwnd())
        Selector(row, second).Select();
}

void CPPMeth2::ChooseHigher(int row) {
    // The comparison is strict, so equal totals choose the first; 11 and 14 choose the second.
    Choose(row, m_totals[2 * row] < m_totals[2 * row + 1]);
}

void CPPMeth2::OnSelector(int row, bool second) {
    if (row >= 0 && row < kAbilityCount)
        Choose(row, second);
}

void CPPMeth2::OnRoll() {
    CWaitCursor wait;
    for (int row = 0; row < kAbilityCount; ++row) {
        for (int roll = 0; roll < 2; ++roll) {
            int& total = m_totals[2 * row + roll];
            total = 0;
            for (int d = 0; d < 3; ++d) {
                // Six dice per row, three per total: row 2, roll 1, d 0 is die 15, and its total
                // is m_totals[5].
                const int index = 6 * row + 3 * roll + d;
                m_dice[index] = RollDie(6);
                SetDieFace(m_diePictures[index], m_dice[index]);
                total += m_dice[index];
            }
            ShowValue(m_totalDisplays[2 * row + roll], total);
        }
        ChooseHigher(row);
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPMeth2::CreateSelectorButton(CRadioDibButton& button, UINT id, int x, int y) {
    button.m_smallFaces = 1; // an 18 by 18 place: the large gem would be cut
    // x and y are in units of two pixels. An odd pixel position such as 151, halved to 75 by
    // OnShowWindow, therefore lands on 150.
    button.Create("", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                  CRect(2 * x, 2 * y, 2 * x + 18, 2 * y + 18), this, id);
}

void CPPMeth2::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        auto destroy = [](CWnd& control) {
            if (control.GetSafeHwnd())
                control.DestroyWindow();
        };
        for (CRadioDibButton& selector : m_selectors)
            destroy(selector);
        for (CDigitButton& display : m_scoreDisplays)
            destroy(display);
        for (CDigitButton& display : m_totalDisplays)
            destroy(display);
        // The gems come back unselected; their groups start empty.
        for (int row = 0; row < kAbilityCount; ++row)
            RadioGroupEntry(row + 1) = nullptr;
        // The pictures go before the faces they show are freed, the reverse of the order on
        // showing.
        DestroyDiePictures(m_diePictures);
        FreeDieFaces();
        return;
    }
    for (int row = 0; row < kAbilityCount; ++row) {
        for (int roll = 0; roll < 2; ++roll) {
            CRadioDibButton& selector = Selector(row, roll != 0);
            // Groups are numbered from 1, matching the RadioGroupEntry(row + 1) that is cleared on
            // hiding.
            selector.m_group = row + 1;
            selector.m_selected = 0;
            CreateSelectorButton(selector,
                                 static_cast<UINT>(IDC_METH2_FIRST_SELECTOR + 2 * row + roll),
                                 lay::kMethod2SelectorX[roll] / 2, lay::kMethod2SelectorY[row] / 2);
        }
    }
    LoadDieFaces();
    for (int row = 0; row < kAbilityCount; ++row) {
        const int top = lay::kMethod2DisplayY[row];
        CRect cell = MakeCellRect(top, lay::kMethod2ScoreX);
        CreateDigitButton(m_scoreDisplays[row], cell.left, cell.top, cell.right, cell.bottom, 0);
        for (int roll = 0; roll < 2; ++roll) {
            cell = MakeCellRect(top, lay::kMethod2TotalX[roll]);
            CreateDigitButton(m_totalDisplays[2 * row + roll], cell.left, cell.top, cell.right,
                              cell.bottom, 0);
        }
        for (int i = 0; i < 6; ++i)
            CreateDiePicture(m_diePictures[6 * row + i],
                             MakeCellRect(lay::kMethod2DieY[row], lay::kMethod2DieX[i]));
    }
    if (m_nFirstShow) {
        // Dressing the button, setting up the groups and seeding happen once, with the seed set
        // before the first OnRoll.
        m_nFirstShow = 0;
        DressButton(m_rollButton, 331, 7);
        InitRadioGroups(kAbilityCount);
        srand(static_cast<unsigned>(std::time(nullptr)));
        OnRoll();
    } else {
        // The windows were just created, so the kept dice and totals are written to them again;
        // ChooseHigher then sets each row to its higher total.
        for (int i = 0; i < 36; ++i)
            SetDieFace(m_diePictures[i], m_dice[i]);
        for (int row = 0; row < kAbilityCount; ++row) {
            for (int roll = 0; roll < 2; ++roll)
                ShowValue(m_totalDisplays[2 * row + roll], m_totals[2 * row + roll]);
            ChooseHigher(row);
        }
    }
    SetBackground(m_strBackgroundName);
}
