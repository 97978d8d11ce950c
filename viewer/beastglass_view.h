#pragma once
// CBeastglassView: the scrolling view of the monster sheet. The sheet
// itself (viewer/monster_sheet.h) needs no window; the view hands it the
// device of each pass: the screen, the printer or the preview.

#include "platform/ui/frame.h"
#include "viewer/beastglass_doc.h"
#include "viewer/monster_sheet.h"

class CBeastglassView : public CScrollView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CBeastglassView() = default;
    // A view that only prints `document`, with no window (tools, tests).
    explicit CBeastglassView(CBeastglassDoc& document);
    CBeastglassDoc* GetDocument() const { return dynamic_cast<CBeastglassDoc*>(m_pDocument); }
    CMonsterSheet& Sheet() { return m_sheet; }

    // Places the frame over the desktop (40 pixels less high, centred),
    // lays the sheet out for the screen and sizes the scrolling to it.
    void OnInitialUpdate() override;
    // The view's window class paints the window colour behind the sheet.
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDraw(CDC* dc) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // A job (and the PDF proposed for it) bears the monster's name; the
    // caption keeps the document's fixed title.
    CString PrintJobName() const override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

private:
    CMonsterSheet m_sheet;
};
