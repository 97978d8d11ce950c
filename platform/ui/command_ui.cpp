/*
 * Connects command targets to their update handlers through one map from target address to table.
 * AddRange enters the table in the map, RouteCommandUI looks up each target there, and Run calls
 * the first entry whose range holds the id. A handler that calls no setter still ends the routing,
 * but leaves m_bHandled false.
 */
#include "platform/ui/command_ui.h"

#include <unordered_map>

namespace {
std::unordered_map<const void*, const CCmdUITable*>& Tables() {
    static std::unordered_map<const void*, const CCmdUITable*> tables;
    return tables;
}
} // namespace

void CCmdUI::Enable(BOOL on) {
    m_bEnabled = on;
    m_bHandled = true;
}

void CCmdUI::SetCheck(int check) {
    m_nCheck = check;
    m_bHandled = true;
}

void CCmdUI::SetText(LPCTSTR text) {
    m_strText = text ? text : "";
    m_bTextSet = true;
    m_bHandled = true;
}

CCmdUITable::~CCmdUITable() {
    auto it = Tables().find(m_target);
    // A later table for the same target may have taken over the map entry, which must then survive
    // this one.
    if (it != Tables().end() && it->second == this)
        Tables().erase(it);
}

void CCmdUITable::AddRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler) {
    m_entries.push_back({first, last, std::move(handler)});
    Tables()[m_target] = this;
}

bool CCmdUITable::Run(CCmdUI& ui) const {
    for (const Entry& e : m_entries) {
        if (ui.m_nID < e.first || ui.m_nID > e.last)
            continue;
        e.handler(&ui);
        return true;
    }
    return false;
}

const CCmdUITable* CCmdUITable::Of(const void* target) {
    auto it = Tables().find(target);
    return it == Tables().end() ? nullptr : it->second;
}

bool vyx::RouteCommandUI(const std::vector<const void*>& targets, CCmdUI& ui) {
    for (const void* target : targets)
        if (const CCmdUITable* table = target ? CCmdUITable::Of(target) : nullptr)
            if (table->Run(ui))
                return true;
    return false;
}
