/*
 * Places, paints and operates the tool bars and status bars along a frame's edges. LayoutBars
 * gives each visible bar its strip and returns the area left over. A tool bar takes its buttons
 * and picture strip from a registered resource, and Layout computes the rectangles that measuring,
 * painting and hit testing share. UpdateItems asks the parent, as an ICommandRouter, for each
 * button's state and keeps the answer in the style bits that painting and mouse presses read. A
 * completed click goes to the owner as WM_COMMAND.
 */
#include "platform/ui/control_bars.h"

#include "platform/ui/dc.h"
#include "platform/ui/dib.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/string_table.h"
#include "platform/ui/wnd_host.h"

#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <map>
#include <utility>

const CRuntimeClass CControlBar::runtimeClass =
    CRuntimeClass::Plain("CControlBar", &CWnd::runtimeClass);
const CRuntimeClass CToolBar::runtimeClass =
    CRuntimeClass::Plain("CToolBar", &CControlBar::runtimeClass);
const CRuntimeClass CStatusBar::runtimeClass =
    CRuntimeClass::Plain("CStatusBar", &CControlBar::runtimeClass);

namespace {

constexpr int kVkCapital = 0x14;
constexpr int kVkNumLock = 0x90;
constexpr int kVkScroll = 0x91;
constexpr int kBorder = 2;
// Also the widest separator that OnPaint draws a line in.
constexpr int kSeparatorWidth = 8;
constexpr int kStatusHeight = 20;

std::map<UINT, vyx::ToolBarResource>& ToolBarResources() {
    // Built at first use, so a resource can be registered during static initialisation in whatever
    // order that runs.
    static std::map<UINT, vyx::ToolBarResource> resources;
    return resources;
}

// Null when the bar has no parent or its parent routes no commands; callers must test for it.
ICommandRouter* RouterOf(const CWnd* bar) {
    return dynamic_cast<ICommandRouter*>(bar->GetParent());
}

QColor FaceColour() {
    return QColor(192, 192, 192);
}

} // namespace

void vyx::RegisterToolBarResource(UINT id, ToolBarResource resource) {
    ToolBarResources()[id] = std::move(resource);
}

// The pointer stays valid while other resources are added, since a std::map does not move its
// elements. Registering the same id again changes what it points to.
const vyx::ToolBarResource* vyx::FindToolBarResource(UINT id) {
    auto it = ToolBarResources().find(id);
    return it == ToolBarResources().end() ? nullptr : &it->second;
}

CString vyx::IndicatorText(UINT id) {
    switch (id) {
    case ID_INDICATOR_CAPS:
        // The low bit of GetKeyState is the key's toggle state; whether the key is held down is in
        // the high bit.
        return (GetKeyState(kVkCapital) & 1) ? "CAP" : "";
    case ID_INDICATOR_NUM:
        return (GetKeyState(kVkNumLock) & 1) ? "NUM" : "";
    case ID_INDICATOR_SCRL:
        return (GetKeyState(kVkScroll) & 1) ? "SCRL" : "";
    default:
        return "";
    }
}

// Top and bottom bars take the full width first, and side bars share the height that is left, in
// vector order within a side. In an area 400 by 300, a top bar 26 high and a bottom bar 20 high
// leave 26 to 280, so a left bar is 254 high.
CRect vyx::LayoutBars(const std::vector<CControlBar*>& bars, CRect area) {
    // A bar's own visibility, not its frame's: a frame laid out before it
    // is first shown places the bars it will show with it.
    auto visible = [](CControlBar* bar) {
        return bar && bar->GetSafeHwnd() && !bar->GetSafeHwnd()->isHidden();
    };
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM}) {
        for (CControlBar* bar : bars) {
            if (!visible(bar) || !(bar->GetBarStyle() & side))
                continue;
            const CSize size = bar->CalcFixedLayout(area.Width(), TRUE);
            if (side == CBRS_ALIGN_TOP) {
                bar->MoveWindow(area.left, area.top, area.Width(), size.cy);
                area.top += size.cy;
            } else {
                bar->MoveWindow(area.left, area.bottom - size.cy, area.Width(), size.cy);
                area.bottom -= size.cy;
            }
        }
    }
    for (DWORD side : {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        for (CControlBar* bar : bars) {
            // A bar whose style also names top or bottom got its place in the first pass; without
            // this test it would take a second strip.
            if (!visible(bar) || !(bar->GetBarStyle() & side) ||
                (bar->GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)))
                continue;
            // A bar docked on a side takes the side's whole height.
            const CSize size = bar->CalcFixedLayout(area.Height(), FALSE);
            if (side == CBRS_ALIGN_LEFT) {
                bar->MoveWindow(area.left, area.top, size.cx, area.Height());
                area.left += size.cx;
            } else {
                bar->MoveWindow(area.right - size.cx, area.top, size.cx, area.Height());
                area.right -= size.cx;
            }
        }
    }
    return area;
}

// --- CToolBar ---

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    m_dwBarStyle = style & (CBRS_ALIGN_ANY | 0x0F00 | CBRS_TOOLTIPS | CBRS_FLYBY |
                            CBRS_SIZE_DYNAMIC | CBRS_SIZE_FIXED);
    // Visibility is the only window style taken from the caller. The size of 10 by 10 holds until
    // the bar is laid out.
    const DWORD windowStyle = WS_CHILD | (style & WS_VISIBLE);
    if (!CreateEx(0, nullptr, nullptr, windowStyle, 0, 0, 10, 10, parent, id))
        return FALSE;
    // Without tracking, moves arrive only while a button is held, and OnMouseMove could show no
    // prompt or tip on hovering.
    m_hWnd->setMouseTracking(true);
    // A click on a button leaves the keyboard with the window the command acts on.
    m_hWnd->setFocusPolicy(Qt::NoFocus);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const vyx::ToolBarResource* resource = vyx::FindToolBarResource(resourceId);
    if (!resource)
        return FALSE;
    SetSizes(resource->button, resource->image);
    m_strip = QImage();
    // Only the maker is stored here; Strip() runs it when a button's picture is first painted.
    m_stripMaker = resource->strip;
    return SetButtons(resource->ids.data(), static_cast<int>(resource->ids.size()));
}

BOOL CToolBar::LoadBitmap(UINT resourceId) {
    // Checked now because decoding is put off: the caller still learns at once that the bitmap
    // does not exist, and keeps the old strip.
    if (!vyx::HasBitmapResource(resourceId))
        return FALSE;
    m_strip = QImage();
    // The id is captured by value because this runs after LoadBitmap has returned. If the bytes
    // cannot be had, the image stays null and the buttons are painted without pictures.
    m_stripMaker = [resourceId] {
        std::vector<BYTE> packed;
        QImage image;
        if (vyx::BitmapResourceBytes(resourceId, packed))
            vyx::DibToImage(packed.data(), packed.size(), nullptr, image);
        return image;
    };
    return TRUE;
}

void CToolBar::SetBitmapImage(const QImage& strip) {
    m_strip = strip;
    // A maker left from an earlier load would replace this image at the next Strip().
    m_stripMaker = nullptr;
}

const QImage& CToolBar::Strip() {
    // The maker is emptied before it is called, so it runs once per load, even when it yields a
    // null image.
    if (m_stripMaker)
        m_strip = std::exchange(m_stripMaker, nullptr)();
    return m_strip;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
    m_sizeButton = button;
    m_sizeImage = image;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < count; ++i) {
        Button b;
        // With no ids the bar gets `count` separators as placeholders, which SetButtonInfo can
        // turn into buttons.
        b.id = ids ? ids[i] : ID_SEPARATOR;
        if (b.id == ID_SEPARATOR) {
            b.style = TBBS_SEPARATOR;
            // In a separator `image` holds the width in pixels, which Layout uses in rows;
            // SetButtonInfo can set a wider gap.
            b.image = kSeparatorWidth;
        } else {
            // Separators use up no picture: a button, a separator and a button get pictures 0 and
            // 1, not 0 and 2.
            b.image = image++;
        }
        m_buttons.push_back(b);
    }
    if (m_hWnd)
        m_hWnd->update();
    return TRUE;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    if (index < 0 || index >= GetCount())
        return;
    m_buttons[static_cast<std::size_t>(index)] = Button{id, style, image};
    if (m_hWnd)
        m_hWnd->update();
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
    // An index out of range throws std::out_of_range here, where the neighbouring methods ignore
    // it or return 0.
    const Button& b = m_buttons.at(static_cast<std::size_t>(index));
    id = b.id, style = b.style, image = b.image;
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    if (index >= 0 && index < GetCount())
        m_buttons[static_cast<std::size_t>(index)].style = style;
}

UINT CToolBar::GetButtonStyle(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].style : 0;
}

// Buttons run in rows along a top or bottom bar and in a column on a side
// bar, except that a wrapped button ends its row.
void CToolBar::Layout() const {
    // The rectangles run parallel to m_buttons, so one index serves both. They are rebuilt on
    // every call, so changes to buttons or sizes need no invalidation.
    m_rects.assign(m_buttons.size(), CRect());
    // Top or bottom wins over a side: a bar whose style names both kinds is laid out in rows.
    const bool vertical = (m_dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) &&
                          !(m_dwBarStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM));
    // One wrapped button is enough to give a side bar rows instead of a single column.
    bool anyWrap = false;
    for (const Button& b : m_buttons)
        anyWrap = anyWrap || (b.style & TBBS_WRAPPED);
    int x = kBorder, y = kBorder;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = m_buttons[i];
        const bool separator = b.style & TBBS_SEPARATOR;
        if (vertical && !anyWrap) {
            const int h = separator ? kSeparatorWidth : m_sizeButton.cy;
            m_rects[i] = CRect(kBorder, y, kBorder + m_sizeButton.cx, y + h);
            y += h;
            continue;
        }
        const int w = separator ? b.image : m_sizeButton.cx;
        // With buttons 24 by 22, the first spans x 2 to 26, a separator of 8 runs to 34, and the
        // next button starts there. If that one is wrapped, its successor starts at x 2, y 24.
        m_rects[i] = CRect(x, y, x + w, y + m_sizeButton.cy);
        x += w;
        if (b.style & TBBS_WRAPPED) {
            x = kBorder;
            y += m_sizeButton.cy;
        }
    }
}

void CToolBar::GetItemRect(int index, LPRECT rect) const {
    Layout();
    *rect = index >= 0 && index < GetCount() ? m_rects[static_cast<std::size_t>(index)] : CRect();
}

int CToolBar::HitTest(CPoint point) const {
    Layout();
    for (std::size_t i = 0; i < m_rects.size(); ++i)
        if (!(m_buttons[i].style & TBBS_SEPARATOR) && m_rects[i].PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

// The given length comes back unchanged as the extent along the bar; only the thickness is
// computed. One row of buttons 22 high ends at 24 and makes the bar 26 high; a column of buttons
// 24 wide ends at 26 and makes it 29 wide.
CSize CToolBar::CalcFixedLayout(int length, BOOL horizontal) {
    Layout();
    CRect all(0, 0, 0, 0);
    for (const CRect& r : m_rects)
        all.UnionRect(CRect(all), r);
    if (horizontal)
        return CSize(length, all.bottom + kBorder);
    return CSize(all.right + kBorder + 1, length);
}

void CToolBar::UpdateItems() {
    ICommandRouter* router = RouterOf(this);
    bool changed = false;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        Button& b = m_buttons[i];
        if (b.style & TBBS_SEPARATOR || b.id == 0)
            continue;
        CCmdUI ui;
        ui.m_nID = b.id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_pOther = this;
        if (router)
            router->RouteCommandUI(ui);
        // Both state bits are worked out afresh on each update, so values set through
        // SetButtonStyle do not last; the other bits are kept.
        UINT style = b.style & ~(TBBS_CHECKED | TBBS_DISABLED);
        // A button that no handler answers for stays enabled.
        if (ui.m_bHandled && !ui.m_bEnabled)
            style |= TBBS_DISABLED;
        if (ui.m_nCheck)
            style |= TBBS_CHECKED;
        // The bar is repainted only if some button changed, so frequent updates cost no needless
        // painting.
        changed = changed || style != b.style;
        b.style = style;
    }
    if (changed && m_hWnd)
        m_hWnd->update();
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    QPainter* p = dc.Painter();
    if (!p)
        return;
    Layout();
    p->fillRect(m_hWnd->rect(), FaceColour());
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = m_buttons[i];
        const CRect& r = m_rects[i];
        const QRect box(r.left, r.top, r.Width(), r.Height());
        if (b.style & TBBS_SEPARATOR) {
            // Only a plain separator of normal width gets a line; a widened one, or one with an id
            // of its own, stays blank.
            if (b.id == ID_SEPARATOR && box.width() <= kSeparatorWidth)
                p->fillRect(QRect(box.center().x(), box.top() + 2, 1, box.height() - 4),
                            QColor(128, 128, 128));
            continue;
        }
        // A button held down or checked looks sunken: a lighter face, light and dark edges
        // swapped, and the picture moved one pixel right and down.
        const bool down = static_cast<int>(i) == m_pressed || (b.style & TBBS_CHECKED);
        if (down)
            p->fillRect(box.adjusted(1, 1, -1, -1), QColor(224, 224, 224));
        // The edges are rows and columns of whole pixels: filled, not stroked.
        const QColor lit = down ? QColor(128, 128, 128) : QColor(255, 255, 255);
        const QColor shade = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
        p->fillRect(QRect(box.left(), box.top(), box.width(), 1), lit);
        p->fillRect(QRect(box.left(), box.top(), 1, box.height()), lit);
        p->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), shade);
        p->fillRect(QRect(box.right(), box.top(), 1, box.height()), shade);
        // A negative index means no picture. Calling Strip() here is also what fills m_strip,
        // which the drawing below reads directly.
        if (b.image >= 0 && !Strip().isNull()) {
            // The pictures stand side by side in one row: with pictures 16 wide, number 3 starts
            // at x 48.
            const QRect source(b.image * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy);
            const int offset = down ? 1 : 0;
            const QPoint at(box.left() + (box.width() - m_sizeImage.cx) / 2 + offset,
                            box.top() + (box.height() - m_sizeImage.cy) / 2 + offset);
            if (b.style & TBBS_DISABLED)
                p->setOpacity(0.35);
            p->drawImage(at, m_strip, source);
            // The painter is shared by the whole bar, so a disabled button's fading must end
            // before the next one is drawn.
            p->setOpacity(1.0);
        }
    }
    // Runs last, so what it draws lies over the finished buttons.
    if (m_paintOver)
        m_paintOver(this, &dc);
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    const int hit = HitTest(point);
    if (hit < 0 || (m_buttons[static_cast<std::size_t>(hit)].style & TBBS_DISABLED))
        return;
    m_pressed = hit;
    // With the capture the release arrives here even if the mouse has left the bar, so m_pressed
    // gets reset.
    SetCapture();
    m_hWnd->update();
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    const int pressed = m_pressed;
    m_pressed = -1;
    ReleaseCapture();
    if (m_hWnd)
        m_hWnd->update();
    // The click counts only if the button is released where it was pressed; sliding off first
    // cancels it.
    if (pressed >= 0 && HitTest(point) == pressed) {
        const UINT id = m_buttons[static_cast<std::size_t>(pressed)].id;
        // Sent after the pressed state and the capture are cleared, since the command may run any
        // code; the bar touches nothing of its own afterwards.
        if (CWnd* owner = GetOwner())
            owner->SendMessage(WM_COMMAND, id, 0);
    }
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    const int hit = HitTest(point);
    // Prompt and tip change only when the mouse enters another button or leaves them, not on each
    // move.
    if (hit == m_hover)
        return;
    m_hover = hit;
    // Off the buttons the id is 0, which brings back the idle message and clears the tip.
    const UINT id = hit >= 0 ? m_buttons[static_cast<std::size_t>(hit)].id : 0;
    if ((m_dwBarStyle & CBRS_FLYBY))
        if (ICommandRouter* router = RouterOf(this))
            router->ShowCommandPrompt(id);
    if (m_dwBarStyle & CBRS_TOOLTIPS)
        m_hWnd->setToolTip(id ? vyx::ToolkitToolTip(QStringFromCp1252(vyx::CommandTooltip(id)))
                              : QString());
}

// --- CStatusBar ---

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    m_dwBarStyle = style & (CBRS_ALIGN_ANY | 0x0F00);
    if (!CreateEx(0, nullptr, nullptr, WS_CHILD | (style & WS_VISIBLE), 0, 0, 10, kStatusHeight,
                  parent, id))
        return FALSE;
    m_hWnd->setFocusPolicy(Qt::NoFocus);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    // Rebuilding the panes drops any text set on them before.
    m_panes.clear();
    for (int i = 0; i < count; ++i)
        m_panes.push_back({ids[i], ""});
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update) {
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_panes[static_cast<std::size_t>(index)].text = text ? text : "";
    // Without `update` the text is only stored, and shows at the next repaint.
    if (update && m_hWnd)
        m_hWnd->update();
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].text
                                            : CString();
}

CSize CStatusBar::CalcFixedLayout(int length, BOOL) {
    return CSize(length, kStatusHeight);
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    QPainter* p = dc.Painter();
    if (!p)
        return;
    const QRect all = m_hWnd->rect();
    p->fillRect(all, FaceColour());
    // The bar writes in the font the menus and controls write in, as the
    // system's status bars did: no font of its own to set up.
    p->setFont(m_hWnd->font());
    constexpr int kIndicatorWidth = 44;
    int right = all.right() - 2;
    // Panes are placed from the right, and the first that is no indicator takes the remaining
    // width and ends the loop. In a bar 400 wide, two indicators start at 353 and 307, and the
    // text pane covers 2 to 304.
    for (int i = GetCount() - 1; i >= 0; --i) {
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        // Pane 0 is the text pane whatever its id.
        const bool indicator = i > 0 && pane.id != ID_SEPARATOR;
        const QRect box = indicator
                              ? QRect(right - kIndicatorWidth, 2, kIndicatorWidth, all.height() - 4)
                              : QRect(2, 2, right - 2, all.height() - 4);
        p->setPen(QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel beyond the rectangle's size, hence the reduction.
        p->drawRect(box.adjusted(0, 0, -1, -1));
        p->setPen(Qt::black);
        // Indicators read the key state while painting, so text given to them through SetPaneText
        // is not shown.
        const CString text = indicator ? vyx::IndicatorText(pane.id) : pane.text;
        p->drawText(box.adjusted(4, 0, -2, 0),
                    Qt::AlignVCenter | (indicator ? Qt::AlignHCenter : Qt::AlignLeft),
                    QStringFromCp1252(text));
        right = box.left() - 2;
        if (!indicator)
            break;
    }
}
