#pragma once
// A character who carries many items spread over many chests: every item and
// every chest has a name of its own, each chest is a container of the
// equipment list. The sheet's tests, its benchmark and the picture of its
// printout in docs/snaps use it.

#include "records/catalogue_item.h"
#include "records/char_document.h"

#include <cstdio>

inline CString ChestName(int chest) {
    char name[32];
    std::snprintf(name, sizeof name, "Iron-bound Chest %02d", chest + 1);
    return name;
}

inline CString CarriedItemName(int item) {
    char name[32];
    std::snprintf(name, sizeof name, "Keepsake no. %04d", item + 1);
    return name;
}

// `items` carried items, as evenly as they go, in `chests` chests.
inline void FillChests(CVYXP1Doc& document, int chests, int items) {
    CCharRecord& r = document.GetCharRecord();
    r.SetName("Orla Threnwick");
    r.SetRace("Halfling");
    r.SetClassName("Thief");
    r.SetAlignment("Neutral");
    r.SetLevel1(5);
    CStringArray lines;
    lines.Add("Items Carried");
    for (int c = 0, item = 0; c < chests; ++c) {
        auto* chest = new CID;
        chest->SetName(ChestName(c));
        chest->m_nContainer = 1;
        r.GetEquipment()->Add(chest);
        lines.Add(" " + ChestName(c));
        for (const int end = items * (c + 1) / chests; item < end; ++item) {
            auto* thing = new CID;
            thing->SetName(CarriedItemName(item));
            r.GetEquipment()->Add(thing);
            lines.Add("  " + CarriedItemName(item));
        }
    }
    r.SetInventoryLines(lines);
}
