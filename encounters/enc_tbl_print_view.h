#pragma once
// CEncTblPrintView: one 2-20 encounter table printed on a single page, a
// view that is never shown. The generator dialog builds it over the loaded
// table and calls DoPrint. The page: "2-20 Monster Encounter Table" centred,
// the table's name, then the nineteen rows (die result and rarity at 1 inch,
// monster at 3.5 inches) in a frame. Long names are neither wrapped nor cut.

#include "encounters/enc_print_base.h"

class CEncTbl;

class CEncTblPrintView : public CEncounterPrintBase {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* kDocumentTitle = "Encounter Table Printout";

    explicit CEncTblPrintView(CEncTbl* table = nullptr);

    // One page, whatever range was asked for.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;

private:
    // Both texts from the current line, the second broken into lines that
    // end before the last column; the line of its last stays.
    void PrintPair(int x1, const CString& text1, int x2, const CString& text2);
    void NewLines(int n);

    CEncTbl* m_pTable;
    BOOL m_bMorePages = TRUE;
};
