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

// The picture file ("06.BMP", ...) of a weapon ID 253 to 352; empty for
// any other ID (the button keeps its picture).
CString WeaponPictureFile(int id);

// The picture file of an equipment ID 400 to 778; empty where the table
// has none or outside it.
CString EquipmentPictureFile(int id);

} // namespace chargen
