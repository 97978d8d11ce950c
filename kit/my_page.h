#pragma once
// CMyPage: the base of every page of the two character wizards. Each page
// has a background picture with its own palette (held only while the page
// is shown), a narration, the shared glyph and radio pictures that digit
// displays and radio picture buttons draw, helpers that lay out grids of
// digit displays, the back link the sheets use for Back, and the dragging
// of rolled ability values onto six ability slots (CMyView wraps every chip
// and slot control of a page for that).

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "kit/kit_pictures.h"
#include "kit/narration_window.h"
#include "kit/rolled_values.h"
#include "platform/ui/dib.h"
#include "platform/ui/digit_button.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/frame.h"
#include "platform/ui/picture_buttons.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/property_sheet.h"

#include <vector>

// The private clipboard format of a dragged chip: its 4-byte control id.
inline constexpr CLIPFORMAT CF_CHIP_ID = CF_PRIVATEFIRST;
constexpr UINT IDC_DRAG_NOT_ALLOWED = 199;
constexpr UINT IDC_NUMBER_CURSOR_BASE = 160; // 161..178 show 1..18

// The new-character sheet: the pages tell it when Next may be pressed.
class INextButtonSheet {
public:
    virtual ~INextButtonSheet() = default;
    virtual void EnableNext(int flag) = 0;
};

class CMyPage;

// The drop source of a dragged chip: shows the dragged number as the cursor.
class CChipDropSource : public COleDropSource {
public:
    SCODE GiveFeedback(DROPEFFECT effect) override;
    int m_nDraggedValue = 0;
};

// Wraps one chip (a drag source) or one ability slot (a drop target) of a page.
class CMyView : public CView, public IOleDropTargetWindow {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMyView();
    ~CMyView() override;

    void SetDragSource(int flag) { m_nIsSource = flag; }
    void SetControlId(int id) { m_nControlId = id; }
    int GetControlId() const { return m_nControlId; }
    int SetPlacedChip(int id) { return m_nPlacedChip = id; }
    int GetPlacedChip() const { return m_nPlacedChip; }
    BOOL RegisterDropTarget();

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    int OnCreate(LPCREATESTRUCT cs) override;

    DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave() override;
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) override;

    int m_nIsSource = 1;
    int m_nControlId = -1;
    int m_nPlacedChip = 0;
    COleDropTarget* m_pDropTarget;
    COleDataSource* m_pDataSource;
    CChipDropSource* m_pDropSource;
};

class CMyPage : public CPropertyPage,
                public IRolledValueControls,
                public IRadioButtonParent,
                public IDigitParent {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CMyPage(UINT templateId);
    ~CMyPage() override;

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnQueryNewPalette() override;
    void OnTimer(UINT_PTR id) override;

    // Replaces the page's background picture.
    void SetBackground(const char* name);
    void CreateBackgroundPalette();
    LRESULT RealizeBackgroundPalette(WPARAM unused1 = 0, LPARAM unused2 = 0);
    void SetBackLink(int page) { m_nBackLink = page; }
    int GetBackLink() const { return m_nBackLink; }

    // The narration: the sheets load the frame sets and call ToggleNarration.
    BOOL ToggleNarration();
    void DrawNarratorSprite();
    BOOL LoadScript();

    // Rolled values.
    void ResetAbilitySlots();
    BOOL OnDrop(CMyView* slot, COleDataObject* data, DROPEFFECT effect, CPoint point);
    DROPEFFECT OnDragEnter(CMyView* view, COleDataObject* data, DWORD keyState, CPoint point);
    void OnDragLeave(CMyView* view);
    void DropDie(int slotId, CWnd* sourceChip, const CString& text);
    int SumDiceSlots(int first, int last, const CString& text, int placed);

    // Layout helpers.
    void InitRadioGroups(int groups);
    CRect MakeCellRect(int top, int left) const;
    BOOL CreateDigitButton(CDigitButton& button, int left, int top, int right, int bottom,
                           int value);
    void RedrawPageButton();
    void InitClientRect();

    // IRolledValueControls, on the page's controls.
    CString GetText(int id) override;
    void SetText(int id, const CString& text) override;
    bool IsVisible(int id) override;
    void Show(int id, bool show) override;
    void Enable(int id, bool enable) override;
    int GetPlacedChip(int slotId) override;
    void SetPlacedChip(int slotId, int chipId) override;
    void UpdateControls() override;
    void FocusControl(int id) override;
    void EnableNext(int flag) override;

    // IRadioButtonParent: the radio gems draw with the page's shared pictures.
    CPalette* GetGlyphPalette() override { return m_pSharedPalette; }
    CDibPainter& GetBackgroundPainter() override { return m_backgroundPainter; }
    HDIB GetRadioFace(bool small, bool selected) override;
    CRadioDibButton*& RadioGroupEntry(int group) override;
    int& RadioUntouchedFlag() override { return m_nRadioUntouched; }

    // IDigitParent: digit displays draw the shared glyphs in the shared palette.
    int DigitParentKind() const override { return 1; }
    HDIB GetDigitGlyph(int glyph) override { return m_glyphs.Get(glyph); }
    CPalette* GetDigitPalette() override { return m_pSharedPalette; }

    HDIB GetBackground() const { return m_hBackground; }
    CPalette* GetBackgroundPalette() const { return m_pBackgroundPalette; }
    CWindowNarration& Narration() { return m_narration; }
    // The number of pages alive in the program, and whether the shared pictures are loaded.
    static int LivingPages();
    static bool SharedPicturesLoaded();

    CString m_strWizardFolder;
    CString m_strBackgroundName = "Blue.BMP";

protected:
    HDIB m_hBackground = nullptr;
    bool m_bBackgroundFreedByHiding = false; // loaded again when the page is shown
    CWindowNarration m_narration;

public:
    CStringArray& m_saSounds;
    CString& m_strScriptPath;
    int m_nPaletteSkip = 0;
    int m_nRadioUntouched = 1;
    int m_nFontSizeMode = 0;
    CDibPainter m_backgroundPainter;
    CPalette* m_pSharedPalette = nullptr;
    HDIB m_hRadioLargeLit = nullptr;
    HDIB m_hRadioLargeDark = nullptr;
    HDIB m_hRadioSmallLit = nullptr;
    HDIB m_hRadioSmallDark = nullptr;
    std::vector<CRadioDibButton*> m_radioGroups;
    CRadioDibButton* m_pGroup0Selection = nullptr;
    // The dragging of rolled values: the page's settings and its six abilities.
    CRolledValues m_rolled;
    // The shared glyphs (not owned).
    DigitGlyphs m_glyphs;
    int m_nFirstVisit = 1;
    int m_nBackLink = 0;
    HBRUSH m_hHollowBrush = nullptr;
    CPalette* m_pBackgroundPalette = nullptr;
    int m_nBackgroundWidth = 0;
    int m_nBackgroundHeight = 0;
    CDibButton m_pageButton;
    CRect* m_pPageButtonRect = nullptr;

private:
    void SubclassRolledValueControls();
    void FreeBackground();
    // A picture that covers the whole page paints it alone: the sheet's
    // picture behind is not painted first.
    void CoverWithBackground();
    CMyView* ViewOf(int id);

    CDibPainter m_framePainter;
    CPalette m_narratorPalette;
    HDIB m_hNarratorSample = nullptr;
    int m_nFrameNotOwned = 0;
};

// (left, top, left + 16, top + 16).
CRect MakeRect16(int top, int left);
// Sets a digit display's value (zero-padded to 2 digits, 3 for 100 and
// 9999) and redraws it at once.
void SetDigitButtonValue(CDigitButton& button, int value);
