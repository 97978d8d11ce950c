#pragma once
// A character's purchases built item by item, filled into an inventory the
// way the carrying page fills it, with the refusals collected in a list.

#include "inventory/inventory.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class InventoryFixture : public testing::Test {
protected:
    using NodeId = CInventory::NodeId;

    explicit InventoryFixture(const CInventoryRules& rules = kNewCharacterRules) : inv(rules) {}

    CID& Add(std::vector<std::unique_ptr<CID>>& list, const char* name, const char* kind,
             float weight) {
        auto item = std::make_unique<CID>();
        item->SetName(name);
        item->SetStringA(kind);
        item->m_fWeight = weight;
        item->m_nQuantity = 1;
        item->m_nLevel = 1; // carried
        item->m_nPackage = 1;
        item->m_nArmorClass = -99;
        list.push_back(std::move(item));
        return *list.back();
    }
    CID& Armor(const char* name, int ac, float weight, const char* kind = "armor") {
        CID& item = Add(armor, name, kind, weight);
        item.m_nArmorClass = ac;
        return item;
    }
    // Weapons: size letter, weight, use (0 missile, 1 melee, 2 both), hands.
    CID& Weapon(const char* name, const char* size, float weight, int use, int hands = 1) {
        CID& item = Add(weapons, name, size, weight);
        item.m_nWeaponUse = use;
        item.m_nHands = hands;
        item.m_nSpeedFactor = 5;
        return item;
    }
    CID& Equip(const char* name, const char* kind, float weight, int quantity = 1) {
        CID& item = Add(equipment, name, kind, weight);
        item.m_nQuantity = quantity;
        return item;
    }
    CID& Book(const char* name, float weight) { return Add(books, name, "Spell Book", weight); }
    // Magic items: magical, of a kind.
    CID& Magic(const char* name, const char* kind, float weight) {
        CID& item = Add(magic, name, kind, weight);
        item.m_nMagical = 1;
        item.m_nACAdjustment = -99;
        return item;
    }

    // Hands the purchases to the record (the first time only: from then on
    // the record holds what the page stored) and fills the inventory from it.
    void Fill() {
        if (!purchasesStored) {
            Store(armor, &CCharRecord::SetArmor);
            Store(weapons, &CCharRecord::SetWeapons);
            Store(equipment, &CCharRecord::SetEquipment);
            Store(books, &CCharRecord::SetSpellBookItems);
            Store(magic, &CCharRecord::SetMagicItems);
            purchasesStored = true;
        }
        inv.m_refusalSink = [this](const CString& text, const CString& caption) {
            refusals.push_back(text.str() + " | " + caption.str());
        };
        inv.Fill(record);
    }
    // Stores the page into the record, then shows it again.
    void StoreAndFill() {
        inv.StoreToRecord(record);
        Fill();
    }

    // The node at a path of labels: "Items Carried/Backpack/12 Flight arrows".
    NodeId Node(const std::string& path) const {
        NodeId node = CInventory::kNone;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            node = Tree().FindChild(node, [&](const CString& text) { return text.str() == part; });
            if (node == CInventory::kNone)
                return node;
            start = end + 1;
        }
        return node;
    }
    NodeId Must(const std::string& path) const {
        const NodeId node = Node(path);
        EXPECT_NE(node, CInventory::kNone) << path << "\n" << Dump();
        return node;
    }
    BOOL Move(const std::string& from, const std::string& to) {
        return inv.Drop(Must(from), Must(to));
    }
    // The labels under a node, in tree order.
    std::vector<std::string> Children(const std::string& path) const {
        std::vector<std::string> labels;
        for (NodeId child : Tree().GetChildren(Must(path)))
            labels.push_back(Tree().GetText(child).str());
        return labels;
    }
    // The whole tree as stored lines, for messages and shape checks.
    std::string Dump() const {
        std::string text;
        Tree().Walk([&](NodeId node, int depth) {
            text += std::string(depth, ' ') + Tree().GetText(node).str() + "\n";
        });
        return text;
    }
    std::vector<std::string> RecordLines() const {
        std::vector<std::string> lines;
        const CStringArray& stored = *record.GetInventoryLines();
        for (int i = 0; i < stored.GetSize(); ++i)
            lines.push_back(stored[i].str());
        return lines;
    }
    void SetRecordLines(const std::vector<std::string>& lines) {
        CStringArray stored;
        for (const auto& line : lines)
            stored.Add(CString(line));
        record.SetInventoryLines(stored);
    }
    const CInventoryTree& Tree() const { return inv.Tree(); }

    std::vector<std::unique_ptr<CID>> armor, weapons, equipment, books, magic;
    CCharRecord record;
    CInventory inv;
    std::vector<std::string> refusals;
    bool purchasesStored = false;

private:
    void Store(const std::vector<std::unique_ptr<CID>>& items,
               void (CCharRecord::*set)(const CObArray&)) {
        CObArray list;
        for (const auto& item : items)
            list.Add(item.get());
        (record.*set)(list);
    }
};
