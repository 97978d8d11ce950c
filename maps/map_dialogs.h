#pragma once
// The small dialogs of the map editor: the transparency question of a
// custom tile (451), an encounter label (459), the section chooser (379),
// the map notes (394, modeless), the text settings (150) and the list of
// the main program's saved encounters (458).

#include "platform/core/collections.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <vector>

class CCartolinDoc;

class CTransparencyDlg : public CDialog {
public:
    explicit CTransparencyDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int m_bYes = 0;
    int m_bNo = 1;
};

class CEncounterLabelDlg : public CDialog {
public:
    explicit CEncounterLabelDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    CString m_strEncounter;
    int m_bRemove = 0;
};

class CMapSectionDlg : public CDialog {
public:
    explicit CMapSectionDlg(CWnd* parent = nullptr);
    int m_nSection = 4;
};

// Modeless: made on the heap for one map, it writes that map's notes and
// deletes itself when its window is gone; it closes with its map.
class CMapInfoDlg : public CDialog {
public:
    CMapInfoDlg(CCartolinDoc* document, CWnd* parent = nullptr);
    ~CMapInfoDlg() override;
    BOOL Create();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    // Print (3): the notes on the printer the print dialog gives.
    void OnPrint();
    // Closes the notes window of `document`, if one is open.
    static void CloseFor(CCartolinDoc* document);

    CString m_strNotes;
    CCartolinDoc* m_pDocument;
    CWnd* m_pParent;
    UINT m_nID = 394;
};

// The notes printout: lines cut at line feeds and, past 85 characters, at
// the last space (or at 85); 17 hundredths of an inch a line from the top,
// a new page past y 1004 or at a line that starts with a form feed.
std::vector<CString> NotesPrintLines(const CString& notes);
BOOL PrintMapNotes(CDC* dc, const CString& notes);

class CMapTextDlg : public CDialog {
public:
    explicit CMapTextDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void OnFont();
    void OnHotSpot();
    void OnBrowse();

    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_bStrikeOut = 0;
    int m_bBold = 0;
    COLORREF m_crColor = 0;
    int m_nWeight = 400;
    int m_nHeight = 18;
    CString m_strFace = "Times New Roman";
    CString m_strStyle;
    CString m_strText;
    int m_bHotSpot = 0;
    CString m_strMapPath;

private:
    void ShowLinkControls(BOOL show);
};

class CSavedEncounterDlg : public CDialog {
public:
    explicit CSavedEncounterDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    CString m_strName;
    CStringArray m_names;
    CListBox m_wndList;
};
