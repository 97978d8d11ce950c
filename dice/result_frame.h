#pragma once
// The frame every roll result window shares: the "Rolls.BMP" picture, a
// read-only title, the result list in a fixed-pitch font, and the Close and
// Roll Again gems. When shown it reseeds the dice, places its title and
// list, keeps the caller's title and rolls once; Roll Again rolls anew and
// replaces the whole list. Result windows have no narration.

#include "kit/bitmap_dialog.h"

constexpr UINT IDC_RESULT_TITLE = 1353;
constexpr UINT IDC_RESULT_LIST = 1309;
constexpr UINT IDC_ROLL_AGAIN = 2336;
constexpr UINT IDC_RESULT_HEADER = 1707;

class CRollResultFrame : public CBitmapDialog {
public:
    CRollResultFrame(UINT templateId, CWnd* parent, const CRect& titleRect, const CRect& listRect);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnCancel() override;

    // One roll, shown in the list.
    virtual void OnRollAgain() = 0;

    CEdit m_titleEdit;
    CListBox m_list;
    CDibButton m_closeButton;
    CDibButton m_rollButton;

protected:
    // The title the edit shows.
    virtual CString& FrameTitle() = 0;
    // Keeps the caller's title for every later roll (all but turning undead).
    virtual void KeepCallerTitle() {}
    virtual void OnHidden() {}
    // Puts the lines into the list with nothing selected and shows the title.
    void ShowLines(const CStringArray& lines);

private:
    CRect m_titleRect;
    CRect m_listRect;
};

namespace dice {
// Registers the template of a result window: "Dice Roll Results" in Courier
// New 8, the title edit, the result list, and hidden statics and buttons
// (the picture carries the texts; the gems are made when shown).
void RegisterResultTemplate(UINT templateId, std::vector<UINT> hiddenStatics,
                            std::vector<UINT> hiddenLists = {});
} // namespace dice
