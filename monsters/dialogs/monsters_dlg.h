#pragma once
// CMonstersDlg: dialog 303 "Monsters", the monster browser over the picture
// "MonBkgnd.bmp": every catalogue monster by name with the picture of the
// one selected, its topic in the monster help file, Convert to Custom and
// the custom monster list. Database mode adds Edit Database (the editor on
// the catalogue record); treasure-pick mode gathers the treasure letters of
// the monsters picked into m_nTreasure for the treasure generator.
//
// CMonsterHelpListBox: its list; a double click, a right click or F1 on a
// line opens the monster's topic.

#include "kit/bitmap_dialog.h"
#include "kit/help_list_box.h"

#include <memory>

class CFileList;

class CMonsterHelpListBox : public CHelpListBox {
public:
    // The plain list box's keys, not the help list's Delete.
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnHelpInfo();
    void OpenHelpTopic(CString strName);
};

class CMonstersDlg : public CBitmapDialog {
public:
    explicit CMonstersDlg(CWnd* pParent = nullptr);
    ~CMonstersDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    void OnSelchangeList();
    void OnViewInfo();
    void OnConvertToCustom();
    void OnAddTreasure();
    void OnEditDatabase();
    void OnCustom();
    void BuildTreasureText();
    // The picture the browser shows for a monster's picture name.
    static CString PictureFor(const CString& bitmapName);

    std::unique_ptr<CFileList> m_pFileList;
    int m_bDatabase = 0;
    CDibButton m_btnPicture;
    int m_bPickTreasure = 0;
    CMonsterHelpListBox m_listMonsters;
    CString m_strTreasure;
    int m_nTreasure[26] = {};
    char m_chLetter[26];

private:
    void ShowPicture(const CString& fileName);
    CString SelectedName() const;
    void FillList();
};
