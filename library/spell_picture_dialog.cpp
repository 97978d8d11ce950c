/*
 * Finds the character a spell dialog works on and handles the parts its picture dialogs share: gem
 * buttons, control placement and help on a right click. A document given to the dialog comes
 * first; otherwise each request looks again at the main window's active view, so the answer can
 * change while the dialog is open.
 */
#include "library/spell_picture_dialog.h"

#include "platform/ui/app.h"
#include "platform/ui/frame.h"
#include "platform/ui/help_engine.h"
#include "records/char_document.h"

namespace {
constexpr UINT kFaceUp = 489, kFaceDown = 490, kFaceAlt = 491;
} // namespace

CVYXP1Doc* ActiveMainDocument() {
    // A null or foreign window, view or document falls through each step to a null result, so
    // callers must test it.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view ? dynamic_cast<CVYXP1Doc*>(view->GetDocument()) : nullptr;
}

CSpellPictureDialog::CSpellPictureDialog(UINT templateId, const char* pictureName, UINT helpTopic,
                                         CWnd* parent)
    : CBitmapDialog(templateId, pictureName, parent), m_nHelpTopic(helpTopic) {}

CCharRecord* CSpellPictureDialog::GetCharRecord() const {
    CVYXP1Doc* document = m_pDocument ? m_pDocument : ActiveMainDocument();
    return document ? &document->GetCharRecord() : nullptr;
}

void CSpellPictureDialog::HideNarratorButton() {
    if (CWnd* narrator = GetDlgItem(IDC_NARRATOR_BUTTON))
        narrator->ShowWindow(SW_HIDE);
}

BOOL CSpellPictureDialog::CreateGem(CDibButton& button, int x, int y, UINT id,
                                    const char* caption) {
    return CreateDibButton(button, x, y, id, kFaceUp, kFaceDown, kFaceAlt, caption);
}

void CSpellPictureDialog::EnableGem(CDibButton& button, BOOL enable) {
    // Look and input state are separate: the flag and the face change the picture, EnableWindow
    // changes whether it takes clicks. Both must change together.
    button.m_disabledLook = enable ? 0 : 1;
    if (enable)
        button.ShowUpFace();
    else
        button.ShowAltFace();
    button.EnableWindow(enable);
    button.Invalidate();
}

void CSpellPictureDialog::PlaceControl(UINT id, int x, int y, int width, int height) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->MoveWindow(x, y, width, height);
}

// Help files are found by their full paths, so the installed folder need
// not become the current one first.
void CSpellPictureDialog::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(m_nHelpTopic));
    CBitmapDialog::OnRButtonDown(flags, point);
}
