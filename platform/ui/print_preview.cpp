/*
 * Shows a print job on screen by having the view draw its pages, at the printer's resolution, into
 * scaled-down images. Run brackets the modal dialog with the view's OnBeginPrinting and
 * OnEndPrinting, and the button commands change the page, layout or zoom and then redraw through
 * ShowPages. ShowPages calls RenderPage, which calls DrawPage, which takes the view through
 * OnPrepareDC and OnPrint. The view and this dialog talk through the shared CPrintInfo: the
 * current page goes in, and m_bContinuePrinting comes back to say whether that page exists.
 */
#include "platform/ui/print_preview.h"

#include "platform/core/message_box.h"
#include "platform/ui/frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>

#include <cmath>

namespace {

DialogTemplate PreviewTemplate() {
    DialogTemplate t;
    t.id = CPrintPreviewDlg::kTemplateId;
    t.caption = "Print Preview";
    t.cx = 520;
    t.cy = 340;
    const struct {
        UINT id;
        const char* text;
    } buttons[] = {
        {AFX_ID_PREVIEW_PRINT, "&Print..."}, {AFX_ID_PREVIEW_NEXT, "&Next Page"},
        {AFX_ID_PREVIEW_PREV, "Pre&v Page"}, {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
        {AFX_ID_PREVIEW_ZOOM, "&Zoom"},      {AFX_ID_PREVIEW_CLOSE, "&Close"},
    };
    // Buttons are 50 wide on a 54 step, so they start at 4, 58, 112 and so on; the sixth ends at
    // 324, inside the 520 of the template.
    int x = 4;
    for (const auto& b : buttons) {
        DialogItem item;
        item.id = static_cast<int>(b.id);
        item.className = "BUTTON";
        item.text = b.text;
        item.x = x, item.y = 3, item.cx = 50, item.cy = 14;
        item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
        t.items.push_back(item);
        x += 54;
    }
    return t;
}

const vyx::DialogTemplateRegistrar registerPreview(PreviewTemplate());

// The device the view draws a previewed page on: the printer's metrics, a
// painter scaled to the picture on the screen, and a log of every call.
class CPreviewDC : public CDC {
public:
    CPreviewDC(QPainter* painter, const PrinterMetrics& metrics) {
        m_recording = true;
        SetPrinting(true);
        AttachPainter(painter, metrics.dpiX, metrics.dpiY);
        SetPrinterMetrics(metrics);
    }
    // Moves the log out, so call it once, after the page is drawn.
    std::vector<DCRecord> TakeRecords() { return std::move(m_records); }
};

// Picture pixels per inch when the preview shows the page whole.
constexpr double kFitDpi = 62;

} // namespace

CPrintPreviewDlg::CPrintPreviewDlg(CView* view, CPrintInfo* info, const PrinterMetrics& metrics)
    : CDialog(kTemplateId), m_view(view), m_info(info), m_metrics(metrics) {
    m_attribute.SetPrinting(true);
    m_attribute.SetPrinterMetrics(metrics);
    OnCommandId(AFX_ID_PREVIEW_NEXT, [this] { OnNext(); });
    OnCommandId(AFX_ID_PREVIEW_PREV, [this] { OnPrevious(); });
    OnCommandId(AFX_ID_PREVIEW_NUMPAGE, [this] { OnTwoPage(); });
    OnCommandId(AFX_ID_PREVIEW_ZOOM, [this] { OnZoom(); });
    OnCommandId(AFX_ID_PREVIEW_PRINT, [this] { EndDialog(static_cast<int>(kPrint)); });
    OnCommandId(AFX_ID_PREVIEW_CLOSE, [this] { EndDialog(IDCANCEL); });
}

CPrintPreviewDlg::~CPrintPreviewDlg() = default;

INT_PTR CPrintPreviewDlg::Run() {
    m_info->m_bPreview = TRUE;
    // Must come before DoModal, because OnInitDialog already draws the first page and asks the
    // view about the next.
    m_view->OnBeginPrinting(&m_attribute, m_info);
    const INT_PTR result = DoModal();
    m_view->OnEndPrinting(&m_attribute, m_info);
    return result;
}

BOOL CPrintPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    QWidget* window = GetSafeHwnd();
    if (window) {
        // The page area fills the window below the buttons.
        const CRect desktop = GetDesktopRect();
        // Nine tenths of the desktop unless the template is larger, and never more than the
        // desktop: 1920 by 1080 gives 1728 by 972.
        const QSize size(std::max(window->width(), desktop.Width() * 9 / 10),
                         std::max(window->height(), desktop.Height() * 9 / 10));
        window->resize(size.boundedTo(QSize(desktop.Width(), desktop.Height())));
        m_scroll = new QScrollArea(window);
        m_scroll->setGeometry(0, 32, window->width(), window->height() - 32);
        m_scroll->setAlignment(Qt::AlignCenter);
        m_scroll->setBackgroundRole(QPalette::Dark);
        m_canvas = new QLabel;
        // The scroll area takes ownership of the label and is itself a child of the window, so
        // neither is deleted here.
        m_scroll->setWidget(m_canvas);
        m_scroll->show();
    }
    ShowPages();
    return TRUE;
}

// Asks the view by preparing the page on m_attribute, without drawing. While the page count is
// open the maximum is 0xFFFF, so the view's flag decides. It leaves m_nCurPage on the page asked
// about; DrawPage sets it again before drawing.
bool CPrintPreviewDlg::HasPage(UINT page) {
    if (page < 1 || page > m_info->GetMaxPage())
        return false;
    m_info->m_nCurPage = page;
    m_view->OnPrepareDC(&m_attribute, m_info);
    return m_info->m_bContinuePrinting != FALSE;
}

bool CPrintPreviewDlg::DrawPage(UINT page, CDC& dc) {
    m_info->m_nCurPage = page;
    m_view->OnPrepareDC(&dc, m_info);
    if (!m_info->m_bContinuePrinting)
        return false;
    // Set only after OnPrepareDC, since DPtoLP converts the printable area with the mapping the
    // view has just chosen.
    m_info->m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&m_info->m_rectDraw);
    dc.StartPage();
    m_view->OnPrint(&dc, m_info);
    dc.EndPage();
    return true;
}

QImage CPrintPreviewDlg::RenderPage(UINT page, double scale) {
    QImage image(std::max(1, static_cast<int>(m_metrics.paperWidth * scale)),
                 std::max(1, static_cast<int>(m_metrics.paperHeight * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Device pixel (0, 0) is the corner of the printable area, not of the sheet, so the origin
    // moves in by the paper offset, already scaled because the translation precedes the scaling.
    painter.translate(m_metrics.offsetX * scale, m_metrics.offsetY * scale);
    painter.scale(scale, scale);
    CPreviewDC dc(&painter, m_metrics);
    DrawPage(page, dc);
    m_drawn.push_back({page, dc.TakeRecords()});
    return image;
}

void CPrintPreviewDlg::ShowPages() {
    // At 600 dpi and zoom 1 this is 62 / 600, so a Letter sheet of 5100 by 6600 pixels becomes
    // about 527 by 682.
    const double scale = kFitDpi * m_zoom / std::max(1, m_metrics.dpiY);
    const QImage first = RenderPage(m_page, scale);
    const bool second = m_twoPages && HasPage(m_page + 1);
    QImage next;
    if (second)
        next = RenderPage(m_page + 1, scale);
    const int gap = 12;
    m_shown = QImage(first.width() + (second ? gap + next.width() : 0) + 2 * gap,
                     first.height() + 2 * gap, QImage::Format_RGB32);
    m_shown.fill(QColor(128, 128, 128));
    {
        // The inner block ends the painter before the image is made into a pixmap.
        QPainter painter(&m_shown);
        painter.drawImage(gap, gap, first);
        if (second)
            painter.drawImage(2 * gap + first.width(), gap, next);
    }
    m_info->m_nNumPreviewPages = second ? 2 : 1;
    if (m_canvas) {
        m_canvas->setPixmap(QPixmap::fromImage(m_shown));
        m_canvas->resize(m_shown.size());
    }
    UpdateButtons();
}

void CPrintPreviewDlg::UpdateButtons() {
    if (!GetSafeHwnd())
        return;
    if (CWnd* next = GetDlgItem(AFX_ID_PREVIEW_NEXT))
        next->EnableWindow(HasPage(m_page + 1));
    if (CWnd* previous = GetDlgItem(AFX_ID_PREVIEW_PREV))
        previous->EnableWindow(m_page > 1);
    if (CWnd* two = GetDlgItem(AFX_ID_PREVIEW_NUMPAGE))
        two->SetWindowText(m_twoPages ? "&One Page" : "&Two Page");
}

// Steps one page even when two are shown, so pages 1 and 2 are followed by 2 and 3.
void CPrintPreviewDlg::OnNext() {
    if (!HasPage(m_page + 1))
        return;
    ++m_page;
    ShowPages();
}

void CPrintPreviewDlg::OnPrevious() {
    if (m_page <= 1)
        return;
    --m_page;
    ShowPages();
}

void CPrintPreviewDlg::OnTwoPage() {
    m_twoPages = !m_twoPages;
    ShowPages();
}

void CPrintPreviewDlg::OnZoom() {
    // Cycles 1, 2, 4 and back to 1.
    m_zoom = m_zoom >= 4 ? 1 : m_zoom * 2;
    ShowPages();
}
