#pragma once
// Buttons drawn as pictures: CDibButton (its own up, down and alternate
// faces and palette), CPictureButton (one picture from a file), CFastBtn
// (faces and palette of its parent, drawn by palette index) and
// CRadioDibButton (a gem of a radio group whose faces, palette and group
// table belong to its page). Every one passes a right click on to its parent
// at the same point, so the parent's help regions work over it.

#include "platform/ui/controls.h"
#include "platform/ui/dib.h"

#include <functional>
#include <memory>

class CRadioDibButton;

// What a radio picture button uses of its page.
class IRadioButtonParent {
public:
    virtual ~IRadioButtonParent() = default;
    virtual CPalette* GetGlyphPalette() = 0;
    virtual CDibPainter& GetBackgroundPainter() = 0;
    // The gem faces: large or small, unselected or selected.
    virtual HDIB GetRadioFace(bool small, bool selected) = 0;
    // The group table's entry of a group: the group's selected button.
    virtual CRadioDibButton*& RadioGroupEntry(int group) = 0;
    // While set, every radio button of the page shows its unselected face.
    virtual int& RadioUntouchedFlag() = 0;
};

namespace vyx {
// How a picture name becomes a path (the program sets its picture folders' rule).
using BitmapPathResolver = std::function<CString(const CString& name)>;
void SetBitmapPathResolver(BitmapPathResolver resolver);
CString ResolvePicturePath(const CString& name);
// Posts a right click at `point` (client coordinates of `wnd`) to its parent,
// at the same screen point.
void PassRightClickToParent(CWnd* wnd, UINT flags, CPoint point);
} // namespace vyx

class CDibButton : public CBitmapButton {
public:
    CDibButton();
    ~CDibButton() override;

    virtual void SetUpFace(UINT resourceId);
    virtual void LoadUpFaceFile(const CString& name);
    virtual void ShowUpFace();
    void ShowDownFace();
    void ShowAltFace();
    HDIB SetDownFace(UINT resourceId);
    HDIB SetAltFace(UINT resourceId);
    void UpdatePalette();
    void RealizePalette();

    BOOL OnEraseBkgnd(CDC* dc) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    int m_drawnHeight = 0;
    int m_drawnWidth = 0;
    int m_noStretch = 1;
    int m_disabledLook = 0;
    HDIB m_currentFace = nullptr;
    HDIB m_upFace = nullptr;
    HDIB m_downFace = nullptr;
    HDIB m_altFace = nullptr;
    std::unique_ptr<CPalette> m_palette;
    CDibPainter m_painter;
    CString m_faceFileName;

protected:
    // Replaces the up face with the picture of a file; reports a file that
    // cannot be opened or is not a readable picture.
    void LoadUpFaceFromPath(const CString& path);
    void PaintCurrentFace(CDC* dc);
};

class CPictureButton : public CDibButton {
public:
    CPictureButton();
    void LoadPicture(const CString& fullPath);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
};

class CFastBtn : public CBitmapButton {
public:
    void SetUpFace(HDIB face) { m_upFace = face; }
    void SetDownFace(HDIB face) { m_downFace = face; }
    void SetAltFace(HDIB face) { m_altFace = face; }
    void SetPalette(CPalette* palette) { m_palette = palette; }
    void ShowUpFace() { m_currentFace = m_upFace; }
    void ShowDownFace() { m_currentFace = m_downFace; }
    void ShowAltFace() { m_currentFace = m_altFace; }

    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    HDIB m_currentFace = nullptr;
    HDIB m_upFace = nullptr;
    HDIB m_downFace = nullptr;
    HDIB m_altFace = nullptr;
    CPalette* m_palette = nullptr;
    int m_alternate = 0;
    CDibPainter m_painter;
};

class CRadioDibButton : public CBitmapButton {
public:
    void Select();
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    int m_group = 0;
    int m_selected = 0;
    int m_smallFaces = 0;
    CRadioDibButton* m_previous = nullptr;

private:
    IRadioButtonParent* Parent() const;
    void RedrawNow();
};
