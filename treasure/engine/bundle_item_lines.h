#pragma once
// The texts that stand for a catalogue item in the bundle editor's lists and
// in the custom item editor's list, and how a line is matched back to its
// record. Both lists are sorted by the list box, so a line is found again by
// the item's name inside it, never by its place.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

class CID;

// Catalogue numbers counted from 0, as the treasure windows count them.
int CIDNumber(const CID& item, int fromZero);
int& CIDNumber(CID& item, int fromZero);

// The bundle editor's line: bonus (4), name (to 44), quantity (4), cost and
// money type (9 + 3) or "<xp> XP" (9), string A (10), string B (10).
CString FormatBundleItemLine(const CID& item);
// The name part of a bundle line: after the bonus column, at most 40
// characters, trimmed.
CString BundleItemKey(const CString& line);
// TRUE when the record's name, trimmed and cut to 40 characters, is the key.
bool MatchesBundleKey(const CID& item, const CString& key);
// The first record of `items` that matches the key; nullptr when none does.
CID* FindBundleItem(const CObArray& items, const CString& key);

// The custom item editor's line: name (40), tab, cost (8) and two
// characters of money type, tab, weight in whole pounds and " lbs".
CString FormatCustomItemLine(const CID& item);
// The name part of a custom item line: its first 40 characters, trimmed.
CString CustomItemLineName(const CString& line);
// The first record whose trimmed name equals `name` exactly; -1 when none does.
int FindCustomItem(const CObArray& items, const CString& name);
