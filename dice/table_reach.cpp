/*
 * Works out, once on first use, which rows of each table the roll procedures can reach. Every
 * procedure of both lists is built for each option of its question, and each resulting request
 * goes to a ReachBuilder. The builder widens a lowest-to-highest range for tables rolled with dice
 * and collects row names for tables picked by name.
 */
#include "dice/table_reach.h"

#include "dice/roll_comment_text.h"
#include "dice/roll_requests.h"
#include "dice/roll_result_text.h"
#include "dice/roll_triple_text.h"

#include <algorithm>
#include <vector>

namespace {

// The ids a request for `tableId` may roll: the table, or every sub-table
// of the window's group it belongs to.
std::vector<int> RolledIds(int tableId, const std::vector<dice::SubTableGroup>& groups) {
    for (const dice::SubTableGroup& group : groups) {
        // One match is enough to return the whole group, because the window may land on any of its
        // choices. The first group that holds the table decides.
        std::vector<int> ids;
        for (const dice::SubTableChoice& choice : group.choices)
            ids.push_back(choice.tableId);
        if (std::find(ids.begin(), ids.end(), tableId) != ids.end())
            return ids;
    }
    return {tableId};
}

class ReachBuilder {
public:
    void AddDice(int tableId, int dice, int sides, int modifier,
                 const std::vector<dice::SubTableGroup>& groups = {}) {
        // Ids below 10000 are built into their window; no sides, no dice.
        if (tableId < 10000 || sides < 1)
            return;
        // The extremes are all ones and all highest faces: 2 dice of 6 sides with modifier 1 give
        // 3 to 13.
        const int lowest = dice + modifier;
        const int highest = dice * sides + modifier;
        for (int id : RolledIds(tableId, groups)) {
            TableReach& reach = m_reach[id];
            // A missing id is created here with both bounds 0, so a highest of 0 means no dice
            // have been added yet. Without this test the minimum would stay stuck at 0.
            const bool first = reach.highest == 0;
            reach.lowest = first ? lowest : std::min(reach.lowest, lowest);
            reach.highest = first ? highest : std::max(reach.highest, highest);
        }
    }

    void AddName(int tableId, const CString& name) { m_reach[tableId].rowNames.insert(name); }

    void Add(const RollRequest& request) {
        switch (request.kind) {
        case ResultKind::Result:
            AddDice(request.tableId, request.dice, request.sides, request.modifier,
                    CRollResultText::SubTables());
            break;
        case ResultKind::Comment:
            AddDice(request.tableId, request.dice, request.sides, request.modifier,
                    CRollCommentText::SubTables());
            break;
        // The request's own table and dice play no part here: each of the three sections is one
        // die of kSectionSides, without a modifier.
        case ResultKind::Triple:
            for (int id : {CRollTripleText::kLeaderId, CRollTripleText::kTroopsId,
                           CRollTripleText::kEliteId})
                AddDice(id, 1, CRollTripleText::kSectionSides, 0);
            break;
        case ResultKind::Body:
            AddName(request.tableId, request.rowName);
            AddName(request.tableId2, request.rowName2);
            break;
        case ResultKind::Weapon:
            AddDice(request.tableId, request.dice, request.sides, request.modifier);
            AddDice(request.tableId2, request.dice2, request.sides2, request.modifier2);
            break;
        case ResultKind::Funds:
        case ResultKind::Turn:
        case ResultKind::Treasure:
            break; // no table file
        }
    }

    std::map<int, TableReach> m_reach;
};

} // namespace

const std::map<int, TableReach>& ProcedureReach() {
    static const std::map<int, TableReach> reach = [] {
        ReachBuilder builder;
        for (RollList list : {RollList::Player, RollList::Master}) {
            for (const RollProcedure& procedure : RollProcedures(list)) {
                // Different answers may lead to different tables or dice, so the request is built
                // anew for each option and all of them widen the same map.
                for (int option = 0; option < PickerOptions(procedure.picker); ++option)
                    builder.Add(procedure.build(PickerAnswer(procedure.picker, option)));
            }
        }
        return builder.m_reach;
    }();
    return reach;
}
