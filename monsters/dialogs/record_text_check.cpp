/*
 * Refuses text holding the line-break byte, with one message for both paths: during a save
 * exchange, or for text a dialog has read itself.
 */
#include "monsters/dialogs/record_text_check.h"

#include "monsters/mon_rules.h"
#include "platform/core/message_box.h"

void DDV_RecordText(CDataExchange* dx, const CString& value) {
    if (!dx->m_bSaveAndValidate || !monsters::HoldsLineBreakByte(value))
        return;
    AfxMessageBox(kLineBreakLetterRefusal, MB_ICONEXCLAMATION);
    dx->Fail();
}

BOOL CheckRecordText(CWnd* field, const CString& text) {
    if (!monsters::HoldsLineBreakByte(text))
        return TRUE;
    RefuseField(field, kLineBreakLetterRefusal);
    return FALSE;
}
