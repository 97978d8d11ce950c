#pragma once
// CNPCPrintView: the printout of a list of non-player characters, a view
// that is never shown. The caller builds it over its records (which stay the
// caller's and are not changed), calls DoPrint and destroys it. Every page
// starts with the title "Non-Player Characters"; each character follows in
// the list's order, and none is split across pages.

#include "platform/ui/frame.h"
#include "platform/ui/gdi.h"

#include <vector>

class CCharRecord;

class CNPCPrintView : public CView {
public:
    explicit CNPCPrintView(const std::vector<const CCharRecord*>& records);
    ~CNPCPrintView() override;

    // The print dialog, then the pages; returns when printing has ended or
    // was cancelled.
    void DoPrint();

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* dc) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;

    // Draws `text` with its top-left corner at (x, y) in twips.
    void DrawTextAt(int x, int y, const CString& text);
    // Selects the font and takes its metrics.
    void UseFont(CFont& font);

    static constexpr const char* kDocumentTitle = "Non-Player Character Printout";

    std::vector<const CCharRecord*> m_pRecords; // the caller's records, in order
    CDocument m_doc;
    CFont m_fontTitle;
    CFont m_fontName;
    CFont m_fontText;
    int m_nFirstRecord = 0;
    int m_bMorePages = 1;
    TEXTMETRIC m_tm{};
    int m_nLineHeight = 0;
    int m_nCharWidth = 0;
    int m_nCol[8] = {};
    int m_nY = 0;
    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
};
