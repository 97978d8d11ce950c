#pragma once
// "Thalondar Non-Player Character": the user picks a race, a class (a
// single class, a multi-class of a non-human race, or a Human's dual class
// from the dual-class dialog) and each class's level. OK checks the choice
// and the levels, has the generator build the NPC, stores it in the main
// document's character record and saves and reads it back through the
// scratch file "Sample.NPC" of the installed folder. The caller then opens
// the update sheet on the record.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "npc/generator/npc_generator.h"
#include "records/char_document.h"

constexpr UINT IDD_NPC = 299;
constexpr UINT IDC_NPC_CLASS = 1005;
constexpr UINT IDC_NPC_RACE = 2015;
constexpr UINT IDC_NPC_LEVEL1 = 2134;
constexpr UINT IDC_NPC_LEVEL2 = 2135;
constexpr UINT IDC_NPC_LEVEL3 = 2140;
constexpr UINT IDC_NPC_LEVEL4 = 2141;
constexpr UINT IDC_NPC_SPIN1 = 2142;
constexpr UINT IDC_NPC_SPIN2 = 2143;
constexpr UINT IDC_NPC_SPIN3 = 2144;
constexpr UINT IDC_NPC_SPIN4 = 2145;
constexpr UINT IDC_NPC_SLASH1 = 2207;
constexpr UINT IDC_NPC_SLASH2 = 2208;
constexpr UINT IDC_NPC_SLASH3 = 2209;
constexpr UINT IDC_NPC_WIZARD = 3285;

class CNPCDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 13;
    static constexpr UINT kLevelEdits[npc::kMaxClasses] = {IDC_NPC_LEVEL1, IDC_NPC_LEVEL2,
                                                           IDC_NPC_LEVEL3, IDC_NPC_LEVEL4};
    static constexpr UINT kLevelSpins[npc::kMaxClasses] = {IDC_NPC_SPIN1, IDC_NPC_SPIN2,
                                                           IDC_NPC_SPIN3, IDC_NPC_SPIN4};

    // `document`: the main document, whose character record receives the NPC.
    explicit CNPCDlg(CVYXP1Doc& document, CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnOK() override;
    void OnCancel() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnSelchangeClass();
    // The level edit of class k (1 to 4) changed.
    void OnUpdateLevel(int k);
    void OnRaceChange();
    // Refills the class combo for the race and selects the item that begins
    // with the class text, else the first.
    void FillClassCombo();
    // Takes the text of the class combo's item `nIndex` ("Paladin" for -1) into the generator.
    void ParseClass(int nIndex);
    // The race combo's text into the generator.
    void ReadRace();
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);

    void StoreToRecord();
    BOOL SaveSample();
    BOOL LoadSample();
    // Installed folder + "\Sample.NPC".
    static CString SamplePath();

    npc::CNPCGenerator m_gen;
    CComboBox m_cbRace, m_cbClass;
    CSpinButtonCtrl m_spinLevel[npc::kMaxClasses];
    CDibButton m_btnOk, m_btnCancel;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    int m_bShown = 0;

private:
    // Shows the level controls of the chosen classes and sets their ranges.
    void ShowLevelControls();
    void SetSpinRange(int k);
    // The members into the controls, without the validation of OK.
    void WriteControls();

    CVYXP1Doc& m_document;
};
