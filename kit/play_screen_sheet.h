#pragma once
// CPlayScreenSheet: the frame both character wizards' sheets share. It paints
// "PlayScrn.bmp" behind its pages, hides the framework's tabs and buttons,
// carries five picture buttons of its own (Next, Back, Help, Cancel,
// Finish; a disabled one shows its alternate face), sizes itself to the
// picture and stands centred on the desktop (at the origin on a desktop 800
// pixels wide or less), and opens the help topics of its hot regions on a
// right click. The sheets differ in their buttons' places and sizes, how
// many regions they keep and whether every matching region opens.

#include "kit/help_regions.h"
#include "kit/my_page.h"
#include "kit/wizard_sheet.h"

#include <array>
#include <memory>

class CPlayScreenSheet : public CWizardSheet, public INextButtonSheet {
public:
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 560;
    static constexpr int kButtonCount = 5;

    // One picture button: its window text, command and rectangle, and the
    // picture it is sized by (its width and height).
    struct ButtonSpec {
        const char* text;
        UINT id;
        CRect rect;
        UINT sizingBitmap;
    };

    CPlayScreenSheet(LPCTSTR caption, CWnd* parent, UINT selectPage,
                     const std::array<ButtonSpec, kButtonCount>& buttons, int hotRegionCapacity,
                     bool everyRegionOpens);
    ~CPlayScreenSheet() override;

    // INextButtonSheet: TRUE enables Next, FALSE disables it, any other value does nothing.
    void EnableNext(int flag) override;
    void EnableBack(bool enable);
    void EnableFinish(bool enable);
    bool IsNextEnabled() const { return m_nextEnabled; }
    bool IsBackEnabled() const { return m_backEnabled; }
    bool IsFinishEnabled() const { return m_finishEnabled; }

    void AddHotRegion(int id, int left, int top, int right, int bottom);
    const CHelpRegions& HotRegions() const { return m_hotRegions; }

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnQueryNewPalette() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    // Where the sheet stands on a desktop: centred, or at the origin on a
    // desktop 800 pixels wide or less.
    static CPoint Placement(const CRect& desktop, const CSize& window);

    HDIB GetBackground() const { return m_hBackground; }
    CSize PictureSize() const { return {m_nPictureWidth, m_nPictureHeight}; }
    // The picture button of command `id` (the Help button for an unknown one).
    CDibButton& Button(UINT id);

protected:
    // The buttons' states before they exist (their windows take them when made).
    void SetStartingButtons(bool next, bool back, bool finish);
    UINT NextId() const { return m_specs[0].id; }

private:
    void SetButtonState(CDibButton& button, bool enable, bool& state);
    void CreateButtons();
    void LoadBackground();

    std::array<ButtonSpec, kButtonCount> m_specs; // Next, Back, Help, Cancel, Finish
    std::array<CDibButton, kButtonCount> m_buttons;
    bool m_nextEnabled = true, m_backEnabled = false, m_finishEnabled = false;
    bool m_buttonsMade = false;
    CHelpRegions m_hotRegions;
    bool m_everyRegionOpens;
    HDIB m_hBackground = nullptr;
    std::unique_ptr<CPalette> m_pPalette;
    CDibPainter m_painter;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
};
