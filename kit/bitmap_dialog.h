#pragma once
// CBitmapDialog: the base of the main program's modal dialogs that show a
// full-size background picture instead of the system's dialog face. It
// loads the picture, builds and realises a palette from it, sizes and
// centres the dialog to the picture, puts the narrator's gem in the top-left
// corner, plays the dialog's narration and holds the glyph pictures that
// digit displays draw from.
//
// A subclass passes its template, its picture name and its parent; for
// narration it appends its script name to m_strScriptPath and adds one
// sound path per script entry to m_saSounds in its constructor.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "kit/dialog_placement.h"
#include "kit/kit_pictures.h"
#include "kit/narration_window.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dib.h"
#include "platform/ui/digit_button.h"
#include "platform/ui/picture_buttons.h"
#include "platform/ui/picture_resources.h"

// The narrator's gem in every picture dialog.
constexpr UINT IDC_NARRATOR_BUTTON = 730;

class CBitmapDialog : public CDialog, public IDigitParent {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CBitmapDialog(UINT templateId, const char* pictureName, CWnd* parent);
    ~CBitmapDialog() override;

    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWindow) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnNcActivate(BOOL active) override;

    BOOL CreateDibButton(CDibButton& button, int x, int y, UINT id, UINT upFace, UINT downFace,
                         UINT alternateFace, const char* caption);
    LRESULT RealizeBackgroundPalette(WPARAM unused1 = 0, LPARAM unused2 = 0);
    void CreateBackgroundPalette();

    // Swapping the background for another picture (the Credits box): drop
    // the background palette, the picture and the narrator's saved pixels
    // over it; then read the new picture and set it, which builds its
    // palette and repaints the whole dialog. The dialog owns what it is given.
    void DropBackground();
    HDIB ReadBackgroundPicture(CFile& file);
    void SetBackground(HDIB picture);

    // The narration (the gem's command 730 loads the frame sets first).
    void OnWizardButton();
    BOOL ToggleNarration();
    void DrawNarratorSprite();
    BOOL LoadScript();
    // The narrator figure drawn this many pixel rows off its place (0 unless set).
    void SetNarratorRowOffset(int rows) { m_narration.Player().m_nRowOffset = rows; }

    // IDigitParent: digit displays draw the dialog's glyphs in its background palette.
    int DigitParentKind() const override { return 0; }
    HDIB GetDigitGlyph(int glyph) override { return m_glyphs.Get(glyph); }
    CPalette* GetDigitPalette() override { return m_pBackgroundPalette; }

    HDIB GetBackground() const { return m_hBackground; }
    CPalette* GetBackgroundPalette() const { return m_pBackgroundPalette; }
    CWindowNarration& Narration() { return m_narration; }

    CString m_strWizardFolder;

protected:
    HDIB m_hBackground = nullptr;
    CWindowNarration m_narration;

public:
    CStringArray& m_saSounds;
    CString& m_strScriptPath;
    int m_nSkipActivationRepaint = 1;

    // Glyphs for the dialog's digit displays, drawn with the background palette.
    DigitGlyphs m_glyphs;

    CDibButton m_narratorButton;

private:
    void LoadPictures();
    void FreePictures();

    CString m_strPictureName;
    CDibPainter m_backgroundPainter;
    CDibPainter m_framePainter;
    CPalette* m_pBackgroundPalette = nullptr;
    CPalette m_narratorPalette;
    HDIB m_hNarratorSample = nullptr;
    int m_nFrameNotOwned = 0;
    bool m_bPicturesFreed = false;
};
