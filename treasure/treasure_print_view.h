#pragma once
// CTreasurePrintView: the printout of the treasure generator's result, a
// view that is never shown. The caller builds it over the result's lists
// (which stay the caller's and are not changed) and totals, calls DoPrint
// and destroys it. One call of OnPrint prints every page: a page that fills
// up is framed and ended, and the next is headed "Treasure Generator Items -
// Continued".

#include "platform/core/collections.h"
#include "platform/ui/frame.h"
#include "platform/ui/gdi.h"

class CTreasurePrintView : public CView {
public:
    CTreasurePrintView(const CStringArray& magicItems, const CStringArray& artObjects,
                       const CStringArray& gems, int copper, int silver, int gold, int platinum,
                       int artValue, int gemValue, int magicXP);
    ~CTreasurePrintView() override;

    // The print dialog, then the pages.
    // FALSE when the job was cancelled or failed (the failure has been told).
    BOOL DoPrint();

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* dc) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;

    // 1,234,567: digits in groups of three from the right.
    static CString FormatThousands(int value);

    static constexpr const char* kDocumentTitle = "Treasure Printing";

private:
    void SetColumns(const double (&inches)[8]);
    void SelectPrintFont(CFont& font);
    void TextOutAt(int x, int y, const CString& text);
    void PrintLine(int x, const CString& text);
    void PrintAt(int x, const CString& text);
    void PrintLabelValue(int x1, const CString& label, int x2, const CString& value);
    void PrintCentredTitle(const CString& title);
    void PrintCentredAt(int y, const CString& title);
    // A paragraph in lines between `left` and `right` (vyx::BreakLines); a
    // page that fills up on the way is ended, so it goes on overleaf.
    int PrintWrapped(const CString& text, int left, int right);
    // Ends the page when fewer than three lines are left on it; the next
    // page, "Treasure Generator Items - Continued", is laid out at once but
    // started only when something is printed on it (StartPendingPage).
    void CheckPageBreak();
    void StartPendingPage();
    void DrawFrame();

    CFont m_fontTitle;
    CFont m_fontBody;
    CFont m_fontHeading;
    CFont m_fontFixed;
    CDocument m_doc;
    int m_bContinuePrinting = 1;
    TEXTMETRIC m_tm{};
    int m_lineHeight = 0;
    int m_charWidth = 0;
    int m_columns[8] = {};
    int m_yTop = 0;
    int m_y = 0;
    int m_continuedTitleY = 0;
    bool m_bPagePending = false;
    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    const CStringArray* m_pMagicItems;
    const CStringArray* m_pArtObjects;
    const CStringArray* m_pGems;
    int m_copper, m_silver, m_gold, m_platinum;
    int m_artValue, m_gemValue, m_magicXP;
};
