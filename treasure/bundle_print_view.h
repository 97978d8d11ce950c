#pragma once
// CBundlePrintView: a treasure bundle printed as extra pages at the end of
// an encounter printout, a view that is never shown. Every page carries the
// title; the first page the coin amounts in a box; then each item in a box
// of its own: its kind's values, container use and damage on the left, its
// magic adjustments on the right. An item is laid out once without drawing
// first, so that a box never breaks across pages.
//
// CEncounterBundle is the encounter printout's way in: it looks the bundle
// up by name, opens it and prints its pages on the printout's device.

#include "platform/core/collections.h"
#include "platform/ui/frame.h"
#include "platform/ui/gdi.h"

#include <memory>

class CBundleDoc;
class CID;

class CBundlePrintView : public CView {
public:
    CBundlePrintView(CObArray* pItems, CString name, int platinum, int gold, int silver, int copper,
                     int electrum);
    ~CBundlePrintView() override;

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* dc) override;
    // One page on `dc`, which is in MM_TWIPS on a started page; leaves
    // m_bContinuePrinting at 1 while items remain.
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    CDocument* GetBundleDocument() { return &m_doc; }

    static constexpr const char* kDocumentTitle = "Treasure Bundle Printing";

    int m_bContinuePrinting = 1;
    CString m_name;
    int m_platinum;
    int m_gold;
    int m_silver;
    int m_copper;
    int m_electrum;
    int m_bFirstPage = 1;

private:
    void TextOutAt(int x, int y, const CString& text);
    void SetColumns(const double (&inches)[8]);
    void SelectPrintFont(CFont& font);
    void PrintLine(int x, const CString& text);
    void PrintAt(int x, const CString& text);
    void PrintPair(int x1, const CString& text1, int x2, const CString& text2);
    void PrintIntValue(int xLabel, const CString& label, int xValue, int value);
    void PrintLongValue(int xLabel, const CString& label, int xValue, long value);
    void PrintFloatValue(int xLabel, const CString& label, int xValue, double value);
    void DrawBox(int top, int bottom);

    // The item's blocks; the lowest line position the item reaches.
    int LayoutItem(const CID& item);
    void PrintHeading(const CString& heading, const CString& name);
    void PrintCost(const CID& item);
    // Number `number` of the item at the left column, unless it is -99 (or
    // 0 with `unlessZero`).
    void PrintNumber(const CID& item, const char* label, int number, bool unlessZero);
    // Weight, cost, quantity, armour class and hands, as weapons and armour show them.
    void PrintWeightToHands(const CID& item);
    void PrintWeapon(const CID& item);
    void PrintArmor(const CID& item);
    void PrintContainerItem(const CID& item);
    void PrintEquipment(const CID& item);
    void PrintOtherItem(const CID& item);
    void PrintWornAs(const CID& item);
    void PrintContainerUse(const CID& item);
    void PrintDamage(const CID& item);
    void PrintMagic(const CID& item);

    CFont m_fontTitle;
    CFont m_fontBody;
    CFont m_fontHeading;
    CDocument m_doc;
    CObArray* m_pItems;
    int m_nNextItem = 0;
    int m_lineHeight = 0;
    int m_columns[8] = {};
    int m_y = 0;
    int m_yLeft = 0;
    CString m_text;
    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    // Lines below this position are not drawn: the page ends there.
    int m_yCut = 0;
    bool m_bCutting = false;
};

// The bundle an encounter printout names, looked up and read once before
// the sheet ends, so that the sheet can say when no pages of it follow.
class CEncounterBundle {
public:
    enum class State {
        none,       // the encounter names no bundle
        readable,   // its pages follow the sheet
        missing,    // the bundle store no longer lists it
        unreadable, // its file could not be read (the open said why)
    };
    explicit CEncounterBundle(const CString& bundleName);
    ~CEncounterBundle();
    State GetState() const { return m_state; }
    // The name as the store lists it now, else as the encounter gave it: a
    // rename since may have changed its letter case.
    const CString& Name() const { return m_name; }
    // After the last page of the sheet: the bundle's pages, each ended and
    // started here; nothing unless it is readable.
    void PrintPages(CDC* dc, CPrintInfo* info);

private:
    State m_state = State::none;
    CString m_name;
    std::unique_ptr<CBundleDoc> m_bundle;
};

// After the last page of an encounter sheet: prints the bundle of that name
// on pages of its own (CEncounterBundle).
void PrintEncounterBundle(const CString& bundleName, CDC* dc, CPrintInfo* info);
