#pragma once
// Pictures of the shops' items by catalogue ID: one table per shop, shared
// by both wizards.

#include "platform/core/cstring.h"

namespace chargen {

inline constexpr int kArmorPictureFirst = 628;
inline constexpr int kArmorPictureLast = 648;
inline constexpr int kNoArmorSelected = 209;
// The bitmap resource (628 to 648) of an armour ID; 646 for any other.
int ArmorPictureFor(int id);

// The update shop's magic armour pictures: resources 628 to 648 and the
// armours of their own (682, 683, 706 to 711).
inline constexpr int kMagicArmorPictures[] = {682, 683, 706, 707, 708, 709, 710, 711};
// The bitmap resource of a magic armour line by its ID; ID 361 by the first
// word of its list the line contains, 0 (keep the picture) when none is.
int MagicArmorPictureFor(const CString& line, int id);

// The picture file ("06.BMP", ...) of a weapon ID 253 to 352; empty for
// any other ID (the button keeps its picture).
CString WeaponPictureFile(int id);
// The picture file of a magic weapon by the keywords of its lower-case
// name (the first rule that matches wins); empty when no rule does.
CString MagicWeaponPictureFile(const CString& lowerName);

// The picture file of an equipment ID 400 to 778; empty where the table
// has none or outside it.
CString EquipmentPictureFile(int id);

} // namespace chargen
