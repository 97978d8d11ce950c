#pragma once
// The dice windows in tests: the program's folders as registered services,
// the windows' pictures copied from the built sample data, and throwaway
// table files for every id the map lists.

#include "platform/testing/test_folders.h"
#include "tables_fixture.h"

#include "dice/table_set.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"

class DialogsTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        TestApp();
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
        for (const char* picture : {"RollTabl.BMP", "DiRoll.BMP", "Rolls.BMP"})
            std::filesystem::copy_file(std::filesystem::path(vyx::testing::BuildFolder()) /
                                           "sample" / "CD" / "Bitmaps" / picture,
                                       m_root / "cd" / "Bitmaps" / picture);
        m_program = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_program.get());
    }
    void TearDown() override { RegisterProgramServices(nullptr); }

    // Every table of the map, its rows spread evenly over 1 to 100; the
    // height, weight and age tables hold a row per race.
    void WriteEveryTable() const {
        for (const TableFileEntry& entry : CTableSet::TableFiles()) {
            std::string rows;
            const bool byRace = entry.id == 10011 || (entry.id % 1000 == 10 && entry.id > 10000);
            if (byRace) {
                int i = 0;
                for (const char* race : {"Dwarf", "Elf", "Gnome", "Half-elf", "Halfling", "Human"})
                    rows += Row(race, i + 1, i + 1, 40 + 10 * i), ++i;
            } else {
                rows = Evenly(entry.rows, 100 / entry.rows + 1);
            }
            WriteTable(entry.file, rows);
        }
    }

    std::unique_ptr<CFixedFolderServices> m_program;
};
