#pragma once
// The texts every magic-item generator shares: the main line of an item and
// the decimal texts of the value list.

#include "platform/core/cstring.h"

// "<xp> XP <category>: <item>"; an xp of -1 leaves out the number and " XP ".
CString FormatMagicItemLine(const CString& itemText, const CString& categoryText, int xp);
// n in decimal, with a minus sign when negative.
CString IntToText(int n);
// Leading white space skipped, an optional sign, then digits up to the first
// other character; 0 without a digit. Values beyond an int saturate.
int TextToInt(const CString& text);
