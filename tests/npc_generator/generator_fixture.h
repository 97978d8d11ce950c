#pragma once
// A generator over a catalogue that knows every spell but the names it is
// told to leave out, and the dice a rule is pinned with: d(N, v) is the
// scripted value that makes a dN come up v.

#include "npc/generator/npc_generator.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

class CEveryItemCatalogue : public npc::INPCCatalogue {
public:
    explicit CEveryItemCatalogue(std::set<CString> missing = {}) : m_missing(std::move(missing)) {}
    const CID* Find(int category, const CString& name) const override {
        if (m_missing.count(name))
            return nullptr;
        auto& item = m_items[{category, name}];
        if (!item) {
            item = std::make_unique<CID>();
            item->SetName(name);
            item->Number(52) = category;
        }
        return item.get();
    }

private:
    std::set<CString> m_missing;
    mutable std::map<std::pair<int, CString>, std::unique_ptr<CID>> m_items;
};

inline int d(int sides, int value) {
    return (value - 1) % sides;
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { vyx::ScriptRandom({}); }
    // A new generator, as each NPC dialog makes one.
    void Fresh(std::set<CString> missing = {}) {
        m_owner = std::make_unique<npc::CNPCGenerator>();
        m_owner->SetCatalogue(std::make_shared<CEveryItemCatalogue>(std::move(missing)));
    }
    // A new generator with race and class as the dialog hands them over,
    // levels in class order.
    void Choose(const char* race, const char* classText, std::vector<int> levels,
                bool dual = false) {
        Fresh();
        npc::CNPCGenerator& gen = *m_owner;
        gen.ReadRace(race);
        gen.ParseClass(classText);
        gen.m_bDualClass = dual ? 1 : 0;
        for (std::size_t k = 0; k < levels.size(); ++k)
            gen.Level(static_cast<int>(k) + 1) = levels[k];
    }
    std::unique_ptr<npc::CNPCGenerator> m_owner;
    npc::CNPCGenerator& gen() { return *m_owner; }
};
