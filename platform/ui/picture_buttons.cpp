/*
 * Draws buttons from DIB pictures, either through a palette made from the up face or by palette
 * index in a palette supplied from outside. For the picture buttons a paint settles m_currentFace
 * and hands it to a painter, which draws nothing when the handle is null. Radio buttons hold no
 * faces: their parent window supplies the faces, painter and palette, and keeps for each group the
 * entry that names the selected button. A picture's name goes through an installable resolver
 * before the file is opened.
 */
#include "platform/ui/picture_buttons.h"

#include "platform/core/message_box.h"

namespace {
// A static inside the function is built at first use, so a resolver can be set even while other
// files' statics are being initialised.
vyx::BitmapPathResolver& Resolver() {
    static vyx::BitmapPathResolver resolver;
    return resolver;
}
} // namespace

void vyx::SetBitmapPathResolver(BitmapPathResolver resolver) {
    Resolver() = std::move(resolver);
}

// With no resolver installed the name itself serves as the path.
CString vyx::ResolvePicturePath(const CString& name) {
    return Resolver() ? Resolver()(name) : name;
}

// The point goes through screen coordinates into the parent's: a click at (5, 7) on a button
// placed at (100, 50) arrives as (105, 57). The message is posted, so the parent handles it after
// this returns; without a parent the click is dropped.
void vyx::PassRightClickToParent(CWnd* wnd, UINT flags, CPoint point) {
    CWnd* parent = wnd->GetParent();
    if (!parent)
        return;
    wnd->ClientToScreen(&point);
    parent->ScreenToClient(&point);
    parent->PostMessage(WM_RBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

// ---------------------------------------------------------------------------
// CDibButton

CDibButton::CDibButton() {
    m_painter.m_keyColorClear = true;
}

CDibButton::~CDibButton() {
    FreeDibHandle(&m_upFace);
    FreeDibHandle(&m_downFace);
    FreeDibHandle(&m_altFace);
}

void CDibButton::SetUpFace(UINT resourceId) {
    FreeDibHandle(&m_upFace);
    m_upFace = m_painter.LoadDIBResource(resourceId);
    m_currentFace = m_upFace;
    UpdatePalette();
}

// An empty path from the resolver leaves the present face in place, though m_faceFileName already
// holds the new name.
void CDibButton::LoadUpFaceFile(const CString& name) {
    m_faceFileName = name;
    const CString path = vyx::ResolvePicturePath(name);
    if (path.IsEmpty())
        return;
    LoadUpFaceFromPath(path);
}

void CDibButton::LoadUpFaceFromPath(const CString& path) {
    FreeDibHandle(&m_upFace);
    CFile file;
    if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        m_upFace = m_painter.ReadDIBFile(file);
    if (!m_upFace)
        VyxMessageBox(CString("Unable to load button image bitmap file: ") + path, "", MB_OK);
    // After a failed load this is null, so the button paints no face and UpdatePalette drops the
    // old palette.
    m_currentFace = m_upFace;
    UpdatePalette();
}

// The three Show methods only switch the handle: they neither redraw nor rebuild m_palette.
void CDibButton::ShowUpFace() {
    m_currentFace = m_upFace;
}
void CDibButton::ShowDownFace() {
    m_currentFace = m_downFace;
}
void CDibButton::ShowAltFace() {
    m_currentFace = m_altFace;
}

HDIB CDibButton::SetDownFace(UINT resourceId) {
    // Asked before the handle is freed, since m_currentFace would otherwise go on naming the freed
    // face. The second test keeps two null handles from counting as a match. SetAltFace works the
    // same way.
    const bool wasCurrent = m_currentFace == m_downFace && m_downFace;
    FreeDibHandle(&m_downFace);
    m_downFace = m_painter.LoadDIBResource(resourceId);
    if (wasCurrent)
        m_currentFace = m_downFace;
    return m_downFace;
}

HDIB CDibButton::SetAltFace(UINT resourceId) {
    const bool wasCurrent = m_currentFace == m_altFace && m_altFace;
    FreeDibHandle(&m_altFace);
    m_altFace = m_painter.LoadDIBResource(resourceId);
    if (wasCurrent)
        m_currentFace = m_altFace;
    return m_altFace;
}

// Leaves m_palette null when there is no face or no palette can be made from it. A face may be set
// before the window exists, hence the handle test: realizing needs the window's device context.
void CDibButton::UpdatePalette() {
    m_palette.reset();
    if (!m_currentFace)
        return;
    m_palette = std::make_unique<CPalette>();
    if (m_painter.CreateDIBPalette(m_currentFace, m_palette.get(), FALSE)) {
        if (GetSafeHwnd())
            RealizePalette();
    } else {
        m_palette.reset();
    }
}

void CDibButton::RealizePalette() {
    if (!m_currentFace || !m_palette)
        return;
    CClientDC dc(this);
    if (CPalette* old = dc.SelectPalette(m_palette.get(), FALSE)) {
        dc.RealizePalette();
        // The old palette goes back before the device context is released at the end of the block.
        dc.SelectPalette(old, TRUE);
    }
}

// Needs a current face; callers check for one. A drawn size of 0 means the picture's own: a 32 by
// 32 face with m_drawnWidth 48 and m_drawnHeight 0 gets a target 48 wide and 32 high.
void CDibButton::PaintCurrentFace(CDC* dc) {
    void* header = GlobalLock(m_currentFace);
    const int width = CDibPainter::DIBWidth(header);
    const int height = CDibPainter::DIBHeight(header);
    CRect source(0, 0, width, height);
    CRect dest = source;
    if (m_drawnHeight)
        dest.bottom = m_drawnHeight;
    if (m_drawnWidth)
        dest.right = m_drawnWidth;
    m_painter.m_noStretch = m_noStretch;
    m_painter.PaintDIB(dc, &dest, m_currentFace, &source, m_palette.get());
}

BOOL CDibButton::OnEraseBkgnd(CDC* dc) {
    if (m_currentFace)
        PaintCurrentFace(dc);
    return TRUE;
}

int CDibButton::OnCreate(LPCREATESTRUCT cs) {
    if (CBitmapButton::OnCreate(cs) == -1)
        return -1;
    m_palette = std::make_unique<CPalette>();
    return 0;
}

void CDibButton::OnRButtonDown(UINT flags, CPoint point) {
    vyx::PassRightClickToParent(this, flags, point);
}

// The face is chosen anew at each draw, so an earlier Show call does not last. The pressed state
// is tested last and wins over the other two, provided m_bitmapSel is set.
void CDibButton::DrawItem(LPDRAWITEMSTRUCT dis) {
    // A disabled button wears its alternate face, whether or not its owner
    // set the disabled look with it: lit, it would look as if it could be
    // pressed.
    const bool disabled = (dis->itemState & ODS_DISABLED) && m_altFace;
    if (m_disabledLook == 0 && !disabled)
        ShowUpFace();
    else
        ShowAltFace();
    if ((dis->itemState & ODS_SELECTED) && m_bitmapSel)
        ShowDownFace();
    if (m_currentFace)
        PaintCurrentFace(dis->hDC);
}

CPictureButton::CPictureButton() {
    m_faceFileName = "Test.BMP";
    m_palette.reset();
    m_disabledLook = 0;
}

void CPictureButton::LoadPicture(const CString& fullPath) {
    LoadUpFaceFromPath(fullPath);
}

// The item state is not consulted, so the picture looks the same pressed or disabled.
void CPictureButton::DrawItem(LPDRAWITEMSTRUCT dis) {
    if (m_currentFace)
        PaintCurrentFace(dis->hDC);
}

// ---------------------------------------------------------------------------
// CFastBtn

namespace {
// Draws a face by palette index at the origin, in the given palette; its
// key colour shows the window behind.
void PaintIndexed(CDC* dc, CDibPainter& painter, HDIB face, CPalette* palette) {
    // The painter may be shared, as the radio buttons' is with their parent, so its setting is put
    // back after the drawing.
    const bool keyColorClear = painter.m_keyColorClear;
    painter.m_keyColorClear = true;
    CPalette* old = palette ? dc->SelectPalette(palette, FALSE) : nullptr;
    if (palette)
        dc->RealizePalette();
    void* header = GlobalLock(face);
    CRect rect(0, 0, CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
    CRect source = rect;
    painter.PaintDIBIndexed(dc, &rect, face, &source);
    painter.m_keyColorClear = keyColorClear;
    if (palette)
        dc->SelectPalette(old, FALSE);
}
} // namespace

BOOL CFastBtn::OnEraseBkgnd(CDC* dc) {
    if (m_currentFace)
        PaintIndexed(dc, m_painter, m_currentFace, m_palette);
    return TRUE;
}

void CFastBtn::OnRButtonDown(UINT flags, CPoint point) {
    vyx::PassRightClickToParent(this, flags, point);
}

void CFastBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    m_currentFace = m_alternate ? m_altFace : m_upFace;
    if ((dis->itemState & ODS_SELECTED) && m_bitmapSel)
        m_currentFace = m_downFace;
    OnEraseBkgnd(dis->hDC);
}

// ---------------------------------------------------------------------------
// CRadioDibButton

IRadioButtonParent* CRadioDibButton::Parent() const {
    // Null when there is no parent or it does not implement the interface; callers then skip the
    // group's work.
    return dynamic_cast<IRadioButtonParent*>(GetParent());
}

void CRadioDibButton::RedrawNow() {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CRadioDibButton::Select() {
    IRadioButtonParent* parent = Parent();
    if (!parent)
        return;
    // A reference into the parent's own record, so assigning to it below changes the group's
    // selection for all its buttons.
    CRadioDibButton*& entry = parent->RadioGroupEntry(m_group);
    if (entry) {
        entry->m_selected = 0;
        entry->RedrawNow();
    }
    m_selected = 1;
    entry = this;
    // Cleared before the redraw, because OnEraseBkgnd shows no button as selected while this flag
    // is set.
    parent->RadioUntouchedFlag() = 0;
    RedrawNow();
}

void CRadioDibButton::OnLButtonDown(UINT flags, CPoint point) {
    // Must be read before Select() overwrites the entry; OnLButtonUp needs it to undo the press.
    if (IRadioButtonParent* parent = Parent())
        m_previous = parent->RadioGroupEntry(m_group);
    Select();
    CBitmapButton::OnLButtonDown(flags, point);
}

// The press has already selected this button. Letting go outside the face, measured from the
// window's origin, gives the selection back to the previous button; if the group had none, this
// one stays selected.
void CRadioDibButton::OnLButtonUp(UINT flags, CPoint point) {
    if (IRadioButtonParent* parent = Parent()) {
        void* header = GlobalLock(parent->GetRadioFace(m_smallFaces != 0, true));
        const CRect face(0, 0, CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
        if (!face.PtInRect(point) && m_previous)
            m_previous->Select();
    }
    CBitmapButton::OnLButtonUp(flags, point);
}

BOOL CRadioDibButton::OnEraseBkgnd(CDC* dc) {
    IRadioButtonParent* parent = Parent();
    if (!parent)
        return TRUE;
    const bool selected = m_selected && !parent->RadioUntouchedFlag();
    HDIB face = parent->GetRadioFace(m_smallFaces != 0, selected);
    if (face)
        PaintIndexed(dc, parent->GetBackgroundPainter(), face, parent->GetGlyphPalette());
    return TRUE;
}

void CRadioDibButton::OnRButtonDown(UINT flags, CPoint point) {
    vyx::PassRightClickToParent(this, flags, point);
}

// Empty because OnEraseBkgnd draws the face, which is why RedrawNow asks for an erase.
void CRadioDibButton::DrawItem(LPDRAWITEMSTRUCT) {}
