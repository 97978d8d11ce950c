#pragma once
// CUsrEncPrintView: the "Encounter Sheet" of one saved encounter, a view
// that is never shown. The generator dialog builds it over the loaded
// encounter and calls DoPrint. The sheet: the title, the encounter's name,
// then its monsters, special monsters (leaders), items, traps, treasure and
// NPCs, framed, on as many pages as it needs; every later page is headed
// "Encounter Sheet - Continued" and framed alike. After the sheet, the
// treasure bundle the encounter names follows on pages of its own. A trap,
// NPC or bundle the encounter names that its store no longer lists, or
// whose file cannot be read, prints its name and says so.
//
// The whole sheet prints during the framework's first page: the view ends
// and starts the further pages itself.
//
// Monsters are read from the catalogue, else the custom monsters; traps from
// the trap store; NPCs from the NPC library into a character document of the
// printout's own, so the main screen's character is never touched.

#include "encounters/enc_print_base.h"

#include <functional>

class CEncounterBundle;
class CEncounterServices;
class CMon;
class CUsrEnc;
class CUsrLeader;
class CUsrMon;

class CUsrEncPrintView : public CEncounterPrintBase {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* kDocumentTitle = "Encounter Printout";

    // Monster records come from `services` when given (tests), else from
    // services of the view's own made for each printout.
    explicit CUsrEncPrintView(CUsrEnc* encounter = nullptr, CEncounterServices* services = nullptr);
    ~CUsrEncPrintView() override;

    void OnPrint(CDC* dc, CPrintInfo* info) override;

private:
    // Line output: each operation that moves down checks for a page break
    // with a reserve of three lines.
    void PrintLabel(int x, const CString& text);
    void PrintLine(int x, const CString& text);
    // text2 wrapped between x2 and the last column.
    void PrintPair(int x1, const CString& text1, int x2, const CString& text2);
    // text2 ends at x2.
    void PrintPairRight(int x1, const CString& text1, int x2, const CString& text2);
    // Nothing for -99 (not applicable).
    void PrintNumber(int x1, const CString& label, int x2, int n);
    // Word-wraps the text between left and right as it stands (CR LF breaks
    // a line); the lines used. The multi-line texts of monster and
    // encounter records come through ExpandLineBreaks first: only they keep
    // the older files' 0xFF line breaks, and a one-line value may hold a
    // typed "ÿ".
    int PrintWrapped(const CString& text, int left, int right);
    void NewLines(int n);
    // Ends the page when fewer than `reserve` lines are left on it. The
    // next page, "Encounter Sheet - Continued", is laid out at once but
    // started only when something is printed on it.
    void BreakPageIfNeeded(int reserve);
    void StartContinuedPageIfPending();
    void DrawPageFrame();
    // Moves down past a page's title; returns the title's line.
    int LayOutPageTitle();

    // The sections, in printing order.
    void PrintMonsters();
    void PrintMonster(const CUsrMon& entry);
    void PrintSpecialMonsters();
    void PrintSpecialMonster(const CUsrLeader& entry);
    void PrintItems();
    void PrintTraps();
    void PrintTreasure();
    void PrintNPCs();
    // An NPC's name, then beside it (or below a long name) its description.
    void PrintNpc(const CString& name, const CString& description);
    // A bundle the encounter names whose pages cannot follow: its name and why.
    void PrintMissingBundle(const CEncounterBundle& bundle);
    void PrintHeading(const CString& heading);
    // The label at the label column, then the text wrapped at the value
    // column, or `whenEmpty` on its line when given and the text is empty.
    void PrintLabelled(const CString& label, const CString& text, const char* whenEmpty = nullptr);
    void PrintMovement(const CMon* record);
    void PrintAttackCount(const CMon* record);
    void PrintExperience(long long value);
    void PrintSpecialAttacks(const CMon& record);
    void PrintSpecialDefenses(const CMon& record);
    // The text (unless empty) and the name of each special-ability flag set
    // of the range, wrapped at the value column; "None" when nothing printed.
    void PrintFlagList(const CString& text, const CMon& record, int firstFlag, int flagCount);
    // The heading and `count` entries, each followed by an empty line, with
    // the section's page reserve before the heading and between entries.
    void PrintSection(const CString& heading, int reserve, int count,
                      const std::function<void(int)>& printEntry);
    const CMon* FindMonster(const CString& name);

    CUsrEnc* m_pEncounter;
    CEncounterServices* m_pServices;
    CEncounterServices* m_pRunServices = nullptr;
    int m_nFrameTop = 0;
    int m_nContinuedTitleY = 0;
    CString m_strNumber;
};
