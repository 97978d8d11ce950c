// The inventory engine: the tree filled from 100 purchases and 300 stored
// lines, and a drop that carries a container of 50 nodes, for a new
// character and, with magic items and a Bag of Holding, under the update
// wizard's rules. Each should take at most a millisecond.

#include "inventory/inventory.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// 100 purchases: 90 plain items, 5 containers and 5 kinds of arrows; the
// stored lines put every plain item into one of the containers, three deep.
// With magic, every ninth plain item is a magic one and the last container
// a Bag of Holding.
struct Purchases {
    // Owns the items, while the lists handed to the record carry only raw pointers to them.
    // Declared before the record, so the record is destroyed first, with the items still alive.
    std::vector<std::unique_ptr<CID>> items;
    CCharRecord record;

    explicit Purchases(bool magic = false) {
        CObArray list;
        CObArray magicList;
        // Puts the new item at the end of both the equipment list and the owning vector. The code
        // below relies on this when it adjusts the item just made through items.back().
        auto add = [&](const std::string& name, const char* kind, float weight, int quantity) {
            auto item = std::make_unique<CID>();
            item->SetName(name.c_str());
            item->SetStringA(kind);
            item->m_fWeight = weight;
            item->m_fCapacity = 1000;
            item->m_nQuantity = quantity;
            item->m_nLevel = 1;
            list.Add(item.get());
            items.push_back(std::move(item));
        };
        std::vector<std::string> chests;
        // With magic the fifth name is the bag, so the chests are then Chest 0 to Chest 3.
        for (int i = 0; i < 5; ++i)
            chests.push_back(magic && i == 4 ? "Bag of Holding" : "Chest " + std::to_string(i));
        for (int i = 0; i < 90; ++i) {
            add("Item " + std::to_string(i), "misc", 1, 3);
            // Items 0, 9, 18 and so on to 81, ten in all, move to the magic list. Each was just
            // added at the end of the equipment list, so removing the last entry leaves every item
            // in exactly one list.
            if (magic && i % 9 == 0) {
                items.back()->m_nMagical = 1;
                list.RemoveAt(list.GetSize() - 1);
                magicList.Add(items.back().get());
            }
        }
        // The Bag of Holding goes into the equipment list like the chests, not into the magic one.
        for (const std::string& chest : chests) {
            add(chest, "misc", 10, 1);
            items.back()->m_nContainer = 1;
        }
        for (int i = 0; i < 5; ++i)
            add("Arrows " + std::to_string(i), "S", 0.1f, 20);
        record.SetEquipment(list);
        record.SetMagicItems(magicList);

        CStringArray lines;
        // Leading spaces give a line's depth: none for a root, one for a container, two for an
        // item inside it.
        lines.Add("Items Carried");
        for (int chest = 0; chest < 5; ++chest) {
            lines.Add((" " + chests[static_cast<std::size_t>(chest)]).c_str());
            // Chest 2, for example, takes items 36 to 53. Each has one line per piece to match its
            // quantity of 3, so a chest has 54 lines below its own and the whole arrangement comes
            // to 282 lines.
            for (int i = chest * 18; i < chest * 18 + 18; ++i)
                for (int copy = 0; copy < 3; ++copy)
                    lines.Add(CString("  Item ") + std::to_string(i).c_str());
        }
        lines.Add("Items Stored");
        // Arrows take one line for the whole bundle, with the quantity of 20 in front of the name,
        // instead of a line per piece.
        for (int i = 0; i < 5; ++i)
            lines.Add(CString(" 20 Arrows ") + std::to_string(i).c_str());
        record.SetInventoryLines(lines);
    }
};

void BM_FillFromPurchasesAndLines(benchmark::State& state) {
    Purchases purchases;
    CInventory inventory;
    inventory.m_gold = 100;
    for (auto _ : state) {
        // The same inventory is filled again each round, so every fill after the first starts from
        // one that already holds a tree.
        inventory.Fill(purchases.record);
        benchmark::DoNotOptimize(inventory.m_carriedWeight);
    }
    state.counters["nodes"] = inventory.Tree().GetCount();
}
BENCHMARK(BM_FillFromPurchasesAndLines)->Unit(benchmark::kMicrosecond);

void BM_DropAContainerOf50Nodes(benchmark::State& state) {
    Purchases purchases;
    CInventory inventory;
    for (auto _ : state) {
        // A drop changes the tree, so each one needs a fresh fill, kept out of the measured time.
        // The node is also looked up again after that fill, not carried over from the round
        // before.
        state.PauseTiming();
        inventory.Fill(purchases.record);
        const CInventoryTree& tree = inventory.Tree();
        const auto chest = tree.GetChildren(inventory.m_hCarried).front();
        state.ResumeTiming();
        benchmark::DoNotOptimize(inventory.Drop(chest, inventory.m_hStored));
    }
}
BENCHMARK(BM_DropAContainerOf50Nodes)->Unit(benchmark::kMicrosecond);

void BM_UpdateFillWithMagicItems(benchmark::State& state) {
    Purchases purchases(true);
    CInventory inventory(kUpdateRules);
    // The gold is set in the record here, where the new character's benchmark sets it on the
    // inventory itself.
    purchases.record.SetGoldPieces(100);
    for (auto _ : state) {
        inventory.Fill(purchases.record);
        benchmark::DoNotOptimize(inventory.m_carriedWeight);
    }
    state.counters["nodes"] = inventory.Tree().GetCount();
}
BENCHMARK(BM_UpdateFillWithMagicItems)->Unit(benchmark::kMicrosecond);

void BM_UpdateDropA50NodeChestIntoABagOfHolding(benchmark::State& state) {
    Purchases purchases(true);
    CInventory inventory(kUpdateRules);
    for (auto _ : state) {
        state.PauseTiming();
        inventory.Fill(purchases.record);
        const CInventoryTree& tree = inventory.Tree();
        const auto& carried = tree.GetChildren(inventory.m_hCarried);
        auto named = [&](const char* text) {
            // Searches only the direct children of the carried root, which is where the stored
            // lines place both containers.
            return *std::find_if(carried.begin(), carried.end(),
                                 [&](auto node) { return tree.GetText(node) == text; });
        };
        const auto bag = named("Bag of Holding");
        const auto chest = named("Chest 0");
        state.ResumeTiming();
        // A refused drop moves nothing worth timing, so it ends the benchmark with an error
        // instead of giving a figure.
        if (!inventory.Drop(chest, bag))
            state.SkipWithError("the bag refused the chest");
    }
}
BENCHMARK(BM_UpdateDropA50NodeChestIntoABagOfHolding)->Unit(benchmark::kMicrosecond);

} // namespace
