#pragma once
// The check a typed text passes before it goes into a monster or encounter
// record. Those records read the byte 0xFF as the first of the two bytes of
// a line break (older files hold their breaks so), so a typed "ÿ" would come
// back as a break that took the letter after it along. Such a text is
// refused when it is entered, and the files keep their one meaning of 0xFF.

#include "platform/ui/dialog.h"

inline constexpr const char* kLineBreakLetterRefusal =
    "The letter \"\xFF\" cannot be kept in this text: it would be read back as a line "
    "break.\n\nPlease write the text without it.";

// Refuses the exchanged text when it holds "ÿ": the message, then the field
// takes the focus with its text selected and the exchange fails.
void DDV_RecordText(CDataExchange* dx, const CString& value);
// The same for a text a dialog read from `field` itself: FALSE once refused.
BOOL CheckRecordText(CWnd* field, const CString& text);
