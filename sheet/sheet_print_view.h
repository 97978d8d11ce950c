#pragma once
// Views that print a character sheet. TSheetPrinting hands a view's five
// print overrides to a CCharacterSheet; the main view is one over its form,
// and CSheetPrintView one that only prints a character file: it needs no
// window, so construct it over a character document (whose title names the
// print job) and run OnFilePrint, OnFilePrintPreview or PrintJob.

#include "platform/ui/frame.h"
#include "records/char_document.h"
#include "sheet/character_sheet.h"

#include <utility>

template <class ViewBase> class TSheetPrinting : public ViewBase {
public:
    template <class... Args>
    explicit TSheetPrinting(CCharacterSheet& sheet, Args&&... args)
        : ViewBase(std::forward<Args>(args)...), m_printedSheet(sheet) {}

    BOOL OnPreparePrinting(CPrintInfo* info) override { return this->DoPreparePrinting(info); }
    // A sheet's job (and the PDF proposed for it) bears its character's name.
    CString PrintJobName() const override {
        if (auto* document = dynamic_cast<CVYXP1Doc*>(this->GetDocument()))
            if (const CString name = document->GetCharRecord().GetName(); !name.IsEmpty())
                return name;
        return ViewBase::PrintJobName();
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override {
        m_printedSheet.OnBeginPrinting(dc, info);
    }
    // Painting the window keeps the view's own preparation.
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override {
        ViewBase::OnPrepareDC(dc, info);
        if (info)
            m_printedSheet.OnPrepareDC(dc, info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override { m_printedSheet.OnPrint(dc, info); }
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override {
        m_printedSheet.OnEndPrinting(dc, info);
    }

private:
    CCharacterSheet& m_printedSheet;
};

class CSheetPrintView : public TSheetPrinting<CView> {
public:
    explicit CSheetPrintView(CVYXP1Doc& document);
    ~CSheetPrintView() override;
    CCharacterSheet& Sheet() { return m_sheet; }

private:
    CCharacterSheet m_sheet;
};
