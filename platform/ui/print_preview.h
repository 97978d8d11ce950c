#pragma once
// Print preview: a modal window that shows the pages of a view's print loop
// (platform/ui/frame.h) as the default printer (else a PDF file) would print
// them. Pages are drawn on demand, in any order, through a painter scaled to
// the screen; the view sees a printing device with the printer's metrics and
// m_bPreview set. Next shows the following page while the view's OnPrepareDC
// keeps m_bContinuePrinting for it and it is not past the maximum page.
//
// Buttons: Print (ends the preview and runs the print command), Next Page,
// Previous Page, Two Page / One Page, Zoom (fit, twice, four times) and Close.

#include "platform/ui/dialog.h"
#include "platform/ui/print.h"

#include <QImage>

#include <vector>

class CView;
class QLabel;
class QScrollArea;

inline constexpr UINT AFX_ID_PREVIEW_CLOSE = 0xE300;
inline constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 0xE301;
inline constexpr UINT AFX_ID_PREVIEW_NEXT = 0xE302;
inline constexpr UINT AFX_ID_PREVIEW_PREV = 0xE303;
inline constexpr UINT AFX_ID_PREVIEW_PRINT = 0xE304;
inline constexpr UINT AFX_ID_PREVIEW_ZOOM = 0xE305;

class CPrintPreviewDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 0x7801;
    // Run's result when the user chose Print.
    static constexpr INT_PTR kPrint = AFX_ID_PREVIEW_PRINT;

    // `info` is a prepared preview job of `view`; `metrics` the printer's.
    CPrintPreviewDlg(CView* view, CPrintInfo* info, const PrinterMetrics& metrics);
    ~CPrintPreviewDlg() override;

    // OnBeginPrinting, the modal preview, OnEndPrinting.
    INT_PTR Run();

    BOOL OnInitDialog() override;
    void OnNext();
    void OnPrevious();
    void OnTwoPage();
    void OnZoom();

    // Window-free parts, also for tests: whether page `page` exists, and
    // drawing it on a device of the printer's metrics.
    bool HasPage(UINT page);
    bool DrawPage(UINT page, CDC& dc);

    UINT GetCurrentPage() const { return m_page; }
    bool ShowsTwoPages() const { return m_twoPages; }
    int GetZoom() const { return m_zoom; }
    // Every page drawn so far, in order, with what was drawn on it.
    struct DrawnPage {
        UINT page = 0;
        std::vector<DCRecord> records;
    };
    const std::vector<DrawnPage>& DrawnPages() const { return m_drawn; }
    // What the window shows now.
    QImage Shown() const { return m_shown; }

private:
    QImage RenderPage(UINT page, double scale);
    void ShowPages();
    void UpdateButtons();

    CView* m_view;
    CPrintInfo* m_info;
    PrinterMetrics m_metrics;
    CDC m_attribute;
    UINT m_page = 1;
    bool m_twoPages = false;
    int m_zoom = 1;
    std::vector<DrawnPage> m_drawn;
    QImage m_shown;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_canvas = nullptr;
};
