#pragma once
// Mends that the pages make on catalogue records by their names, beside the
// ones CID::operator= makes on every copy. They change the record they are
// given; a page that mends its loaded catalogue keeps the mended values until
// the catalogue is loaded again.

#include "platform/core/cstring.h"
#include "records/catalogue_item.h"

// The magic weapons whose damage bonus holds the weapon's own bonus plus the
// magic one ("Mace +1, Footman's" reads +2 against small and medium, "-1"
// reads 0). `withKind` also gives the horseman's flails weapon kind 28.
void MendWeaponDamage(CID& weapon, BOOL withKind);

// Dwarven plate mail, magic or not, has armour class 2.
void MendArmorClass(CID& armour);

// What the update wizard's armour shop mends on each record it offers: the
// armour class above, and four armours of the magic-armour category that
// are not magical.
void MendArmorForSale(CID& armour);

// The picture key of an armour shop's sale line: the record's ID, except
// that dwarven plate (605) and spiked armour (604) without blending are
// known by the line's words; spiked wins when both apply.
int ArmorSaleLineKey(const CString& line, int id);
