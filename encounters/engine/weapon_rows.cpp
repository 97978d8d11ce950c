/*
 * Turns weapon rows held in four parallel lists into display lines and keeps those lists in step.
 * CWeaponRows reaches the lists through pointers, so a handle passed by value still changes the
 * owner's data. The line doubles as a row's key: FindWeaponRow rebuilds each one with
 * WeaponRowLine and compares.
 */
#include "encounters/engine/weapon_rows.h"

namespace encounters {

CString WeaponRowLine(const CString& weapon1, const CString& weapon2, const CString& weapon3,
                      long percent) {
    CString weapons = weapon1;
    // An empty second weapon leaves no gap: "Sword", "", "Dagger" at 40 gives "Sword and Dagger",
    // a tab and "40%".
    for (const CString* further : {&weapon2, &weapon3})
        if (!further->IsEmpty())
            weapons += " and " + *further;
    CString line;
    line.Format("%s\t%ld%c", weapons.c_str(), percent, '%');
    return line;
}

CString WeaponRowLine(const CWeaponRows& rows, int row) {
    return WeaponRowLine(rows.weapon1->GetAt(row), rows.Weapon2(row), rows.Weapon3(row),
                         rows.Percent(row));
}

void RepairWeaponRows(CWeaponRows rows) {
    const int count = rows.Count();
    // Three weapons with a single percent of 60 end as 60, 100, 100.
    if (rows.percents->GetSize() < count) {
        const int held = rows.percents->GetSize();
        rows.percents->SetSize(count);
        for (int row = held; row < count; ++row)
            rows.percents->SetAt(row, 100);
    }
    // A new string is empty, so growing the list is the whole repair.
    for (CStringArray* further : {rows.weapon2, rows.weapon3})
        if (further->GetSize() < count)
            further->SetSize(count);
}

void AppendWeaponRow(CWeaponRows rows, const CString& weapon1, const CString& weapon2,
                     const CString& weapon3, long percent) {
    rows.weapon1->Add(weapon1);
    rows.weapon2->Add(weapon2);
    rows.weapon3->Add(weapon3);
    rows.percents->Add(static_cast<DWORD>(percent));
}

CString WeaponRowQuestionText(const CString& line) {
    CString text = line;
    text.Trim();
    const int tab = text.Find('\t');
    return tab < 0 ? text : text.Left(tab);
}

int FindWeaponRow(const CWeaponRows& rows, const CString& line) {
    for (int row = 0; row < rows.Count(); ++row)
        if (WeaponRowLine(rows, row) == line)
            return row;
    return -1;
}

void RemoveWeaponRow(CWeaponRows rows, int row) {
    // All four lists drop the same index, or later weapons would pair with another row's percent.
    rows.weapon1->RemoveAt(row);
    rows.weapon2->RemoveAt(row);
    rows.weapon3->RemoveAt(row);
    rows.percents->RemoveAt(row);
}

} // namespace encounters
