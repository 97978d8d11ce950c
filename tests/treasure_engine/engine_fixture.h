/*
 * Sets up a treasure engine whose results can be predicted to the letter. The engine is built from
 * generated texts that name their own list and position, a test fills the sub-tables it needs with
 * numbered rows, and scripted draws then decide which of them come out. What the engine produced
 * is read back as plain strings, or as archived bytes where whole hoards are compared. A test has
 * to script exactly as many draws as its rolls use, since leftovers fail it when it ends.
 */
#pragma once
// An engine over small texts of the test's own, with helpers that script the
// layer's rand(): Face(n) is the draw that makes any die show n.

#include "platform/core/file.h"
#include "platform/testing/scripted_random.h"
#include "treasure/engine/treasure_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The bytes `object` archives to, and an object read back from bytes.
inline std::vector<BYTE> Archived(CObject& object) {
    CMemFile file;
    {
        // The archive has a scope of its own so that it is closed and gone, with its buffered
        // bytes in the file, before the length is taken.
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    // Writing leaves the position at the end, and a read from there would return nothing.
    file.SeekToBegin();
    std::vector<BYTE> bytes(static_cast<std::size_t>(file.GetLength()));
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Loads into an object that already exists, through the same Serialize that Archived uses, so it
// must be of the type that wrote the bytes.
inline void ReadBack(CObject& object, const std::vector<BYTE>& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

// Rolls 1,000 single hoards of every letter, A to Z, on the generator seeded
// with `seed`, and returns their archives one after the other; `each` sees
// the engine after every hoard.
template <class Each>
std::vector<BYTE> SeededHoards(CTreasureEngine& engine, unsigned seed, Each each) {
    // Seeding once, before the loops, makes the 26,000 hoards one repeatable sequence. A draw
    // added or lost in one hoard shifts those after it.
    std::srand(seed);
    std::vector<BYTE> all;
    for (int letter = 1; letter <= 26; ++letter)
        for (int i = 0; i < 1000; ++i) {
            engine.RollType(letter, false);
            // The record is synced before it is archived. `each` runs after that, so it cannot
            // alter this hoard's bytes, but a draw it made would change the later hoards.
            engine.SyncRecord();
            const auto bytes = Archived(engine.m_trea);
            all.insert(all.end(), bytes.begin(), bytes.end());
            each(engine);
        }
    return all;
}

// Fits a die worked out as draw % sides + 1: Face(20) is 19, and 19 % 20 + 1 is 20. n should not
// exceed the sides, since Face(7) on six sides gives 6 % 6 + 1, a 1.
inline int Face(int n) {
    return n - 1;
}

// Texts whose entries say where they come from ("gem 25/3", "wizard 4/2", ...).
inline CTreasureTexts SmallTexts() {
    CTreasureTexts texts;
    // The two arrays go together by index: the first class gets 12 entries, "Gem 25/1: clear" to
    // "Gem 25/12: clear".
    const int gemRows[6] = {12, 13, 11, 6, 6, 8};
    const char* gemClasses[6] = {"25", "50", "70", "90", "99", "100"};
    for (int c = 0; c < 6; ++c)
        for (int r = 1; r <= gemRows[c]; ++r)
            texts.gems[static_cast<std::size_t>(c)].push_back(
                CString("Gem ") + gemClasses[c] + "/" + std::to_string(r).c_str() + ": clear");
    // Levels count from 1 but are stored from index 0. With three spells a level, a pick of 2 at
    // level 3 gives "wizard 3/3".
    for (int level = 1; level <= 9; ++level)
        for (int i = 1; i <= 3; ++i)
            texts.wizardSpells[static_cast<std::size_t>(level - 1)].push_back(
                CString(("wizard " + std::to_string(level) + "/" + std::to_string(i)).c_str()));
    for (int level = 1; level <= 7; ++level)
        for (int i = 1; i <= 3; ++i)
            texts.priestSpells[static_cast<std::size_t>(level - 1)].push_back(
                CString(("priest " + std::to_string(level) + "/" + std::to_string(i)).c_str()));
    for (int row = 1; row <= 20; ++row)
        texts.armorKinds.push_back(CString(("armour " + std::to_string(row)).c_str()));
    // Each string is both the key of the list and the start of its entries, so a line such as
    // "patch 5" tells which list was used.
    for (const char* list : {"animal",
                             "dragon",
                             "giant",
                             "controlled",
                             "element",
                             "undead",
                             "secondary power",
                             "ring property",
                             "doubles",
                             "lycanthrope",
                             "missile set",
                             "bead",
                             "patch",
                             "track animal 1",
                             "track animal 2",
                             "girdle giant",
                             "flask",
                             "stone",
                             "figurine",
                             "token",
                             "pigments",
                             "scarab",
                             "special armor",
                             "elven size",
                             "weapon 1",
                             "weapon 2",
                             "sword kind",
                             "special weapon A",
                             "special weapon B",
                             "special weapon D",
                             "sword property C",
                             "sword property D",
                             "dragon colour"})
        for (int k = 1; k <= 14; ++k)
            texts.kinds[list].push_back(
                CString((std::string(list) + " " + std::to_string(k)).c_str()));
    return texts;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : m_texts(SmallTexts()), m_engine(m_texts) {}
    void TearDown() override {
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u) << "the roll drew fewer dice than scripted";
    }

    // Fills slot `slot` with rows "<name> <row>", experience 100 * row and second number row.
    void FillSlot(int slot, const char* name) {
        CNewTable& table = m_engine.SubTable(slot);
        // Rows run from 1 to 20, and index 0 is left alone. Row 7 is worth 700.
        for (int row = 1; row <= 20; ++row) {
            table.m_rows.SetAt(row, CString(name) + " " + std::to_string(row).c_str());
            table.m_xp[static_cast<std::size_t>(row)] = 100 * row;
            table.m_value[static_cast<std::size_t>(row)] = row;
        }
    }
    // Call it after FillSlot, which would overwrite the value.
    void SetXP(int slot, int row, int xp) {
        m_engine.SubTable(slot).m_xp[static_cast<std::size_t>(row)] = xp;
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_engine.m_trea.m_magicItems.GetSize(); ++i)
            lines.push_back(m_engine.m_trea.m_magicItems[i].str());
        return lines;
    }
    // Entries stand in step with those of Items: a detail line has a value of its own, "0" in the
    // tests that list them.
    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (int i = 0; i < m_engine.m_trea.m_magicValues.GetSize(); ++i)
            values.push_back(m_engine.m_trea.m_magicValues[i].str());
        return values;
    }

    // Must stay declared before m_engine: members are built in this order, and the engine is
    // constructed from the finished texts.
    CTreasureTexts m_texts;
    CTreasureEngine m_engine;
};
