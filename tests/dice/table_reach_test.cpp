// Every table a roll procedure asks for, rolled as its procedure and result
// window roll it, on the tables the build ships: each value the dice can
// give finds the row whose range holds it, and the dice reach every row,
// save the rows that the map's row count holds beyond the dice's faces.

#include "tables_fixture.h"

#include "dice/roll_table.h"
#include "dice/table_check.h"
#include "dice/table_reach.h"
#include "dice/table_set.h"
#include "platform/testing/scripted_message_boxes.h"

#include <algorithm>
#include <set>
#include <string>

using TableReachTest = ShippedTablesTest;

TEST_F(TableReachTest, EveryRequestedTableIsRolledWholeByItsOwnProcedure) {
    ScriptedMessageBoxes boxes; // a table file that cannot be read fails
    int tables = 0;
    for (const TableFileEntry& entry : CTableSet::TableFiles()) {
        if (!IsRequestedTable(entry.id))
            continue;
        ++tables;
        SCOPED_TRACE(entry.file);
        const auto found = ProcedureReach().find(entry.id);
        ASSERT_NE(found, ProcedureReach().end()) << "no procedure rolls the table";
        const TableReach& reach = found->second;

        CRollTable roller;
        roller.LoadTable(entry.id);
        ASSERT_EQ(roller.m_tableSet.GetRows().GetSize(), entry.rows);
        std::set<const CTableRow*> reached;
        int faces = 0;
        if (reach.ByName()) {
            faces = static_cast<int>(reach.rowNames.size());
            for (const CString& name : reach.rowNames) {
                const CTableRow* row = roller.RowNamed(name);
                EXPECT_NE(row, nullptr) << "no row is named " << name.c_str();
                reached.insert(row);
            }
        } else {
            faces = reach.highest - reach.lowest + 1;
            for (int roll = reach.lowest; roll <= reach.highest; ++roll) {
                const CTableRow* row = roller.RowForRoll(roll);
                if (!row || row->m_values[CTableRow::kLowerBound] > roll) {
                    ADD_FAILURE() << "the roll " << roll << " finds no row whose range holds it";
                    continue;
                }
                reached.insert(row);
            }
        }
        reached.erase(nullptr);
        std::string never;
        for (const CObject* object : roller.m_tableSet.GetRows()) {
            const auto* row = static_cast<const CTableRow*>(object);
            if (!reached.count(row))
                never += std::string(" \"") + row->GetText1().c_str() + "\"";
        }
        EXPECT_EQ(static_cast<int>(reached.size()), std::min(entry.rows, faces))
            << "dice " << reach.lowest << "-" << reach.highest << " never reach" << never;
    }
    EXPECT_EQ(tables, 64);
    EXPECT_TRUE(boxes.History().empty());
}
