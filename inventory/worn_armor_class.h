#pragma once
// The armour class a character's worn items, readied weapons and Dexterity
// give, by the inventory page's own rule: a record that never passed the
// page (a generated NPC) carries the class the page would give it.

class CCharRecord;

// Works on copies: the record is not changed.
int WornArmorClass(const CCharRecord& record);
