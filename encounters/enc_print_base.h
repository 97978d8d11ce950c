#pragma once
// What the two encounter printouts (the 2-20 table and the encounter sheet)
// share: a view that is never shown, whose embedded document names the
// print job and the PDF, three "TimesNewRoman" fonts (12-point bold title,
// 10-point bold and normal), eight columns in twips, the current line and
// the frame around a page's lines. Pages are laid out in MM_TWIPS: 0 is the
// top of the printable area and lines go down to negative y.
//
// Neither printout offers a page range: the print dialog shows none, and a
// range handed in anyway prints the whole printout.

#include "platform/ui/frame.h"
#include "platform/ui/gdi.h"

#include <vector>

class CPrintInfo;

class CEncounterPrintBase : public CView {
public:
    explicit CEncounterPrintBase(const char* documentTitle);
    ~CEncounterPrintBase() override;

    // The print dialog, then the pages.
    // FALSE when the job was cancelled or failed (the failure has been told).
    BOOL DoPrint();

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* dc) override;
    virtual CDocument* GetPrintDocument() { return &m_doc; }

protected:
    // Draws text with its top-left corner at (x, y); nothing outside printing.
    void PrintText(int x, int y, const CString& text);
    // Each distance in inches times 1440, truncated.
    void SetColumns(const double (&inches)[8]);
    // Selects the font and measures the line height.
    void UseFont(CFont& font);
    int TextWidth(const CString& text) const;
    // The lines of `text` (its blanks at both ends dropped, CR LF breaking a
    // line) in the current font, each narrower than `width`.
    std::vector<CString> LinesWithin(const CString& text, int width) const;
    // The title centred across the printable area, on the current line or
    // on the line at `y`.
    void PrintCentred(const CString& title);
    void PrintCentredAt(int y, const CString& title);
    // The frame from a line above `top` to a line below `bottom`, 0.3 inch
    // left of the first column and 0.4 inch right of the eighth.
    void DrawFrame(int top, int bottom);

    CDocument m_doc;
    CFont m_fontTitle;
    CFont m_fontBold;
    CFont m_fontNormal;
    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    CFont* m_pFont = nullptr; // the font UseFont selected last
    int m_nLineHeight = 0;
    int m_nCol[8] = {};
    int m_nY = 0;
};
