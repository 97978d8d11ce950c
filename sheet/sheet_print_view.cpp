/*
 * Ties a print-only view to a document and builds its sheet from that document's record.
 */
#include "sheet/sheet_print_view.h"

// The base receives m_sheet before it is constructed, so it may only keep the reference.
CSheetPrintView::CSheetPrintView(CVYXP1Doc& document)
    : TSheetPrinting<CView>(m_sheet),
      m_sheet(document.GetCharRecord(), document.GetClassGroupFlags()) {
    m_pDocument = &document;
}

CSheetPrintView::~CSheetPrintView() {
    m_pDocument = nullptr;
}
