#pragma once
// The user's custom spells. The wizard and the priest libraries work alike:
// a list dialog (689 "Custom Spells", 704 "Custom Priest Spells") adds,
// edits and deletes the spells of its store, and an editor (688 "Custom
// Spell", 705 "Custom Priest Spell") edits one spell's name, level and
// description. What differs between the two kinds is data: a
// CustomSpellKind.

#include "kit/store_lines.h"
#include "library/spell_picture_dialog.h"
#include "platform/core/collections.h"

#include <memory>
#include <optional>

class CFileList;
class CSpell;

struct CustomSpellKind {
    int storeKind;
    // The list dialog: template, caption, list box and commands.
    UINT listTemplate;
    const char* listCaption;
    int listControl, newCommand, editCommand, deleteCommand;
    // Whether choosing a row enables Edit and Delete (else any spell listed does).
    bool selectionEnables;
    // The editor: template, caption, edit controls.
    UINT editorTemplate;
    const char* editorCaption;
    int levelControl, nameControl, descriptionControl;
    // The accepted levels (levelLimited) and lengths (0: any).
    bool levelLimited;
    int minLevel, maxLevel;
    int nameLimit, descriptionLimit;
    // Whether a new spell may not take a standard spell's name.
    bool standardNameCheck;
    // Whether the editor sets itself up at initialisation (else when first shown).
    bool setupAtInit;
    UINT listHelp, editorHelp;
};

inline constexpr CustomSpellKind kWizardSpellKind{
    .storeKind = 15,
    .listTemplate = 689,
    .listCaption = "Custom Spells",
    .listControl = 3311,
    .newCommand = 3312,
    .editCommand = 3313,
    .deleteCommand = 3314,
    .selectionEnables = true,
    .editorTemplate = 688,
    .editorCaption = "Custom Spell",
    .levelControl = 1353,
    .nameControl = 2011,
    .descriptionControl = 1814,
    .levelLimited = true,
    .minLevel = 1,
    .maxLevel = 9,
    .nameLimit = 20,
    .descriptionLimit = 5000,
    .standardNameCheck = true,
    .setupAtInit = false,
    .listHelp = 999207,
    .editorHelp = 999206,
};

inline constexpr CustomSpellKind kPriestSpellKind{
    .storeKind = 17,
    .listTemplate = 704,
    .listCaption = "Custom Priest Spells",
    .listControl = 3340,
    .newCommand = 3341,
    .editCommand = 3342,
    .deleteCommand = 3343,
    .selectionEnables = false,
    .editorTemplate = 705,
    .editorCaption = "Custom Priest Spell",
    .levelControl = 1354,
    .nameControl = 1353,
    .descriptionControl = 3342,
    .levelLimited = false,
    .minLevel = 0,
    .maxLevel = 0,
    .nameLimit = 0,
    .descriptionLimit = 0,
    .standardNameCheck = false,
    .setupAtInit = true,
    .listHelp = 999209,
    .editorHelp = 999208,
};

// One spell's editor. The caller gives it the spell (new, or opened from
// its data file) and, for an existing spell, edit mode 1; OK writes the
// name, level and description into the spell, Cancel leaves it alone.
class CCustomSpellEditDlg : public CSpellPictureDialog {
public:
    CCustomSpellEditDlg(const CustomSpellKind& kind, CWnd* parent);
    ~CCustomSpellEditDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    const CustomSpellKind& Kind() const { return m_kind; }

    int m_nEditMode = 0;
    CSpell* m_pSpell = nullptr;
    CString m_strName;
    int m_nLevel = 0;
    CString m_strDescription;
    CStringArray m_saStandardNames;
    CDibButton m_btnOK, m_btnCancel;

private:
    void SetUp();
    // The refusal of a new spell's name, or empty when the name may be taken.
    const char* NameRefusal() const;

    const CustomSpellKind& m_kind;
    std::unique_ptr<CFileList> m_pStore;
    bool m_bSetUp = false;
};

// The list of one kind's custom spells.
class CCustomSpellListDlg : public CSpellPictureDialog {
public:
    CCustomSpellListDlg(const CustomSpellKind& kind, CWnd* parent);
    ~CCustomSpellListDlg() override;

    BOOL OnInitDialog() override;
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSelChangeList();

    CListBox* GetList() const;
    CFileList& Store() { return *m_pStore; }
    const CustomSpellKind& Kind() const { return m_kind; }
    // TRUE once a spell was added, changed or deleted.
    BOOL Changed() const { return m_bChanged; }

    CDibButton m_btnNew, m_btnEdit, m_btnDelete, m_btnClose;

private:
    // Runs the editor on the spell; TRUE on OK.
    BOOL RunEditor(CSpell& spell, int editMode);
    // Fills the list again from the store.
    void FillList();
    void EnableRowButtons(bool enable);
    CStoreLines& Lines();

    const CustomSpellKind& m_kind;
    std::unique_ptr<CFileList> m_pStore;
    std::optional<CStoreLines> m_lines;
    BOOL m_bChanged = FALSE;
};

class CCustomSpellsDlg : public CCustomSpellListDlg {
public:
    explicit CCustomSpellsDlg(CWnd* parent = nullptr)
        : CCustomSpellListDlg(kWizardSpellKind, parent) {}
};

class CCustomPriestSpellsDlg : public CCustomSpellListDlg {
public:
    explicit CCustomPriestSpellsDlg(CWnd* parent = nullptr)
        : CCustomSpellListDlg(kPriestSpellKind, parent) {}
};

class CCustomSpellDlg : public CCustomSpellEditDlg {
public:
    explicit CCustomSpellDlg(CWnd* parent = nullptr)
        : CCustomSpellEditDlg(kWizardSpellKind, parent) {}
};

class CCustomPriestSpellDlg : public CCustomSpellEditDlg {
public:
    explicit CCustomPriestSpellDlg(CWnd* parent = nullptr)
        : CCustomSpellEditDlg(kPriestSpellKind, parent) {}
};
