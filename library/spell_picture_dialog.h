#pragma once
// CSpellPictureDialog: the picture dialogs of spells and spell books. The
// narrator's gem stays hidden (these dialogs have no narration), a right
// click on the dialog shows the dialog's help topic from the program's help
// file, and the dialogs reach the character being edited through the main
// window's active view.

#include "kit/bitmap_dialog.h"
#include "library/list_text.h"

class CCharRecord;
class CVYXP1Doc;

// The main program's document: the main window's active view's, or null
// when there is no such view.
CVYXP1Doc* ActiveMainDocument();

class CSpellPictureDialog : public CBitmapDialog {
public:
    CSpellPictureDialog(UINT templateId, const char* pictureName, UINT helpTopic, CWnd* parent);

    void OnRButtonDown(UINT flags, CPoint point) override;

    // The character whose spell books the dialog works on: the record of
    // the given document, else of the main window's document.
    void SetMainDocument(CVYXP1Doc* document) { m_pDocument = document; }
    CCharRecord* GetCharRecord() const;
    CVYXP1Doc* GetMainDocument() const { return m_pDocument; }

    UINT GetHelpTopic() const { return m_nHelpTopic; }

protected:
    void HideNarratorButton();
    // The three gem faces, sized to 27 x 27.
    BOOL CreateGem(CDibButton& button, int x, int y, UINT id, const char* caption);
    // Enables a gem, or disables it and shows its disabled face.
    static void EnableGem(CDibButton& button, BOOL enable);
    // Places a template control at pixels of the picture.
    void PlaceControl(UINT id, int x, int y, int width, int height);

private:
    UINT m_nHelpTopic;
    CVYXP1Doc* m_pDocument = nullptr;
};
