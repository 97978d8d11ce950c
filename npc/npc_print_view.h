#pragma once
// CNPCPrintView: the printout of a list of non-player characters, a view
// that is never shown. The caller builds it over its records (which stay the
// caller's and are not changed), calls DoPrint and destroys it. Every page
// starts with the title "Non-Player Characters"; each character follows in
// the list's order as a framed block of thirteen sections, three line
// heights below the one before. Positions are twips (the device works in
// MM_TWIPS, y negative downwards).
//
// A block is measured before it is drawn and moves whole to the next page
// when it would cross the bottom; measuring breaks wrapped lists as drawing
// does, with the page's device. A block taller than an empty page is drawn
// there anyway, cut at the bottom, and the next character starts a new page.

#include "npc/generator/npc_catalogue.h"
#include "platform/core/collections.h"
#include "platform/ui/frame.h"
#include "platform/ui/gdi.h"

#include <memory>
#include <vector>

class CCharRecord;

class CNPCPrintView : public CView {
public:
    explicit CNPCPrintView(const std::vector<const CCharRecord*>& records);
    ~CNPCPrintView() override;

    // The print dialog, then the pages; returns when printing has ended or
    // was cancelled.
    // FALSE when the job was cancelled or failed (the failure has been told).
    BOOL DoPrint();
    // The catalogue the readied weapon's and the specialisations' weapon
    // kinds are looked up in (weapons 881, magic weapons 17); the item
    // catalogue's unless set.
    void SetCatalogue(std::shared_ptr<const npc::INPCCatalogue> catalogue);

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* dc) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;

    // --- text drawing (draws only while m_pDC is set) ---
    // Draws `text` with its top-left corner at (x, y).
    void DrawTextAt(int x, int y, const CString& text);
    // The eight columns from inches, truncated to twips (2.8 gives 4031).
    void SetColumns(double c0, double c1, double c2, double c3, double c4, double c5, double c6,
                    double c7);
    // Selects the font on the page's device and takes its metrics; without a
    // device nothing changes.
    void UseFont(CFont& font);
    void DrawPair(int x1, const CString& text1, int x2, const CString& text2);
    // Nothing for a value of -99; else the label and the value ("%d").
    void DrawLabelValue(int x1, const CString& label, int x2, int value);
    // `text` in lines between left and right (vyx::BreakLines, words ending
    // after `separator`), each one line height down. At least one line.
    void DrawLines(const CString& text, int left, int right, const char* separator = " ");
    // Items separated by ", " in lines between left and right, broken
    // between items where they fit.
    void DrawWrappedList(const CString& text, int left, int right);

    // --- the sections of a character's block, in printing order ---
    void PrintName(const CCharRecord& r);
    void PrintClassLine(const CCharRecord& r);
    void PrintAbilities(const CCharRecord& r);
    void PrintWeapons(const CCharRecord& r);
    void PrintArmor(const CCharRecord& r);
    void PrintWeaponProficiencies(const CCharRecord& r);
    void PrintWeaponSpecialties(const CCharRecord& r);
    void PrintMagicalItems(const CCharRecord& r);
    void PrintMoney(const CCharRecord& r);
    void PrintWizardSpells(const CCharRecord& r);
    void PrintPriestSpells(const CCharRecord& r);
    void PrintPaladinRangerSpells(const CCharRecord& r);
    void PrintThiefAbilities(const CCharRecord& r);
    void PrintBlock(const CCharRecord& r);

    // The rate of fire of a weapon (its name trimmed in place): TRUE and the
    // rate ("2/1", "1" and two blanks) when the table holds it.
    static BOOL RateOfFire(CString& weapon, CString& attacks);
    // Whether `name` is one of the record's readied items (blanks cut, case kept).
    static BOOL IsReadied(const CCharRecord& r, const CString& name);
    // Whether one of the "/"-separated parts of the class text is `word` exactly.
    static BOOL ClassTextHas(const CString& classText, const CString& word);
    // Appends the names of the magical records (Int 19 is 1) to `text`,
    // joined by ", ", counting them in `count`.
    static void AppendMagicalItems(const CObArray& items, CString& text, int& count);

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
    CString m_strWork;
    CDC* m_pDC = nullptr;        // null while a block is measured
    CDC* m_pMeasureDC = nullptr; // the page's device, for text widths in both passes
    CPrintInfo* m_pInfo = nullptr;

private:
    // The attacks text of the abilities section.
    CString AttacksText(const CCharRecord& r);
    // The weapon kind of a weapon by name: weapons, else magic weapons; the
    // category it was found in goes to `category`. -1 when in neither.
    int WeaponKind(const CString& name, int& category);
    void PrintItemList(const char* heading, const CString& entries, int count);
    void PrintLabelledValues(const char* heading,
                             std::initializer_list<std::pair<const char*, int>> values);
    // The spells by level (0 to 9, then any other level), names repeated
    // as `times` says (0: leave the record out).
    template <class Times> void PrintSpellLevels(const CObArray& spells, Times times);
    void Down(int lines) { m_nY -= lines * m_nLineHeight; }
    std::shared_ptr<const npc::INPCCatalogue> m_catalogue;
};
