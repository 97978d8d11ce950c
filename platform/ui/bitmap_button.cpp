/*
 * Draws a button from up to four pictures: LoadBitmaps fills them, SizeToContent fits the window
 * to the normal one, and DrawItem picks by the item's state, falling back to the normal picture.
 */
#include "platform/ui/controls.h"

#include "platform/ui/dc.h"

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT selected, UINT focused, UINT disabled) {
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (!m_bitmap.LoadBitmap(normal))
        return FALSE;
    BOOL ok = TRUE;
    // The other pictures are optional: an id of 0 skips one, and a failed load makes the result
    // FALSE without stopping the rest.
    if (selected && !m_bitmapSel.LoadBitmap(selected))
        ok = FALSE;
    if (focused && !m_bitmapFocus.LoadBitmap(focused))
        ok = FALSE;
    if (disabled && !m_bitmapDisabled.LoadBitmap(disabled))
        ok = FALSE;
    return ok;
}

void CBitmapButton::SizeToContent() {
    if (m_bitmap.m_image.isNull())
        return;
    SetWindowPos(nullptr, 0, 0, m_bitmap.m_image.width(), m_bitmap.m_image.height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT dis) {
    const CBitmap* bitmap = &m_bitmap;
    // The order ranks the states: a pressed button that also has the focus shows the pressed
    // picture.
    if ((dis->itemState & ODS_SELECTED) && m_bitmapSel)
        bitmap = &m_bitmapSel;
    else if ((dis->itemState & ODS_FOCUS) && m_bitmapFocus)
        bitmap = &m_bitmapFocus;
    else if ((dis->itemState & ODS_DISABLED) && m_bitmapDisabled)
        bitmap = &m_bitmapDisabled;
    if (bitmap->m_image.isNull())
        return;
    const QImage& image = bitmap->m_image;
    dis->hDC->DrawImage(CRect(0, 0, image.width(), image.height()), image,
                        CRect(0, 0, image.width(), image.height()));
}
