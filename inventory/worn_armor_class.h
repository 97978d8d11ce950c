#pragma once
// The armour class a character's worn items, readied weapons and Dexterity
// give, by the inventory page's own rule: a record that never passed the
// page (a generated NPC) carries the class the page would give it.

class CCharRecord;

// Works on copies: the record is not changed. Only what the page wears and
// readies is filled (CInventory::FillWorn), so the record's stored lines
// must not name more of an item than it holds, as a generator's never do.
int WornArmorClass(const CCharRecord& record);
