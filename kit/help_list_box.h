#pragma once
// CHelpListBox: the list box of the pages and tool dialogs that list
// weapons, proficiencies, skills, languages, spells, armour and carried
// items. A right click on a line opens the help topic of what the line
// names: with a catalogue item array the line is looked up among those
// items (an item without a topic shows its description instead); without
// one it is looked up in the table of rule terms. The Delete key asks the
// parent to remove the selected line (command 1039); the parent decides what
// that means.
//
// CDescriptionDlg: dialog 296 "Description", the read-only text of an item.
//
// The handlers are virtual: the monster lists build on this box.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/core/collections.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <span>

class CID;

constexpr UINT IDD_DESCRIPTION = 296;
constexpr UINT IDC_DESCRIPTION_TEXT = 1353;
// What the box posts to its parent when Delete is released.
constexpr UINT ID_HELPLIST_DELETE = 1039;

// One row of the rule-term table: the term as a list shows it, its topic in
// the program's help file, and whether it opens as a pop-up (else in the
// help window).
struct RuleTerm {
    const char* term;
    int topic;
    int popup;
};
// The 178 rule terms in table order: weapons, non-weapon proficiencies,
// secondary skills, languages.
std::span<const RuleTerm> RuleTerms();

class CHelpListBox : public CListBox {
public:
    CHelpListBox() = default;

    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

    // Shows the item's description in a modal description box.
    virtual void ShowDescription(const CID& item);
    // The two look-ups of a right click at `point`.
    virtual void LookUpCatalogueItem(CPoint point);
    virtual void LookUpRuleTerm(CPoint point);

    // The names that count as magic items, and the ids of magic items whose
    // topics are in "PHELP.HLP".
    static bool CountsAsMagic(const CString& name);
    static bool InPlayersHelp(int id);
    // The topic a magic item of that name and id opens (a few names open a
    // topic of their own).
    static int MagicTopic(const CString& wholeName, int id);
    // The topic an ordinary item of that name and id opens in the program's
    // own help file.
    static int ProgramTopic(const CString& wholeName, int id);

    // 1: the box stands on a wizard page in a property sheet (opening help
    // must not make the page and sheet repaint); owners on plain dialogs set 0.
    int m_nOnPage = 1;
    // The catalogue items the lines name (not owned); null: rule terms.
    CObArray* m_pItems = nullptr;
    // The help file of ordinary items ("Spells.hlp" on the spell lists);
    // empty: the program's own, as pop-ups.
    CString m_strHelpFile;

protected:
    // Opens a topic; `file` empty is the program's own help file.
    virtual void OpenHelp(const CString& file, UINT command, int topic);
    // Keeps the page and the sheet from repainting on the help's palette change.
    void SkipPaletteRepaints();
};

class CDescriptionDlg : public CDialog {
public:
    explicit CDescriptionDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;

    CString m_strText;
};
