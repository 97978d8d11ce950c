/*
 * Prints one encounter table as a single framed page. OnBeginPrinting raises a flag, OnPrepareDC
 * hands it to the print loop and OnPrint lowers it, so the loop stops after one page. OnPrint
 * works down the sheet through m_nY, which PrintPair and NewLines lower as they go.
 */
#include "encounters/enc_tbl_print_view.h"

#include "encounters/engine/enc_table.h"
#include "encounters/engine/sheet_text.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

const CRuntimeClass CEncTblPrintView::runtimeClass =
    CRuntimeClass::Dynamic<CEncTblPrintView>("CEncTblPrintView", &CView::runtimeClass);

CEncTblPrintView::CEncTblPrintView(CEncTbl* table)
    : CEncounterPrintBase(kDocumentTitle), m_pTable(table) {}

BOOL CEncTblPrintView::OnPreparePrinting(CPrintInfo* info) {
    info->SetMaxPage(1);
    return CEncounterPrintBase::OnPreparePrinting(info);
}

void CEncTblPrintView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    CEncounterPrintBase::OnBeginPrinting(dc, info);
    m_bMorePages = TRUE;
}

void CEncTblPrintView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    CEncounterPrintBase::OnPrepareDC(dc, info);
    // Comes after the base call so that this flag has the last word; info may be null, as the
    // declared default allows.
    if (info)
        info->m_bContinuePrinting = m_bMorePages;
}

void CEncTblPrintView::PrintPair(int x1, const CString& text1, int x2, const CString& text2) {
    PrintText(x1, m_nY, text1);
    // The second text may use the width up to the last column: from 3.5 to 7.0 inches for a
    // monster name. Each further line moves m_nY down, so the caller's next NewLines starts below
    // the whole text.
    const std::vector<CString> lines = LinesWithin(text2, m_nCol[7] - x2);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            NewLines(1);
        PrintText(x2, m_nY, lines[i]);
    }
}

void CEncTblPrintView::NewLines(int n) {
    m_nY -= n * m_nLineHeight;
}

void CEncTblPrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pInfo = info;
    m_nLineHeight = m_nY = 0;
    SetColumns({1.0, 3.5, 4.5, 7.0, 7.0, 7.0, 7.0, 7.0});

    UseFont(m_fontTitle);
    m_nY -= m_nLineHeight;
    PrintCentred("2-20 Monster Encounter Table");
    m_nY -= 2 * m_nLineHeight;
    UseFont(m_fontBold);
    const int frameTop = m_nY;

    PrintPair(m_nCol[0], "Encounter Name:", m_nCol[1], m_pTable ? m_pTable->GetName() : CString());
    NewLines(2);
    UseFont(m_fontBold);
    PrintPair(m_nCol[0], "Dice Roll/Frequency", m_nCol[1], "Monster");
    NewLines(1);
    UseFont(m_fontNormal);
    for (int roll = 2; roll <= 20; ++roll) {
        PrintPair(m_nCol[0], TableRowLabel(roll), m_nCol[1],
                  m_pTable ? m_pTable->GetRoll(roll) : CString());
        NewLines(1);
    }
    DrawFrame(frameTop, m_nY);
    m_bMorePages = FALSE;
    m_pDC = nullptr;
    m_pInfo = nullptr;
}
