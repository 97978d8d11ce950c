#pragma once
// CCmdUI: how a menu item or a bar button asks the command targets whether
// it is enabled and checked. Targets register update handlers for single
// ids or id ranges in a CCmdUITable they own; the frames route an update
// through view, frame, document, main frame and application, as commands go.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <functional>
#include <vector>

class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCTSTR text);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr; // a pop-up's item
    CWnd* m_pOther = nullptr; // a bar's button

    // What the handler decided (the layer applies it to the item).
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    CString m_strText;
    bool m_bTextSet = false;
    bool m_bHandled = false;
};

// The update handlers of one command target; they go with the table.
class CCmdUITable {
public:
    explicit CCmdUITable(const void* target) : m_target(target) {}
    ~CCmdUITable();
    CCmdUITable(const CCmdUITable&) = delete;
    CCmdUITable& operator=(const CCmdUITable&) = delete;

    void Add(UINT id, std::function<void(CCmdUI*)> handler) {
        AddRange(id, id, std::move(handler));
    }
    void AddRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler);
    // Runs the first handler for the item's id; true when one ran.
    bool Run(CCmdUI& ui) const;

    // The table of a target, or null.
    static const CCmdUITable* Of(const void* target);

private:
    struct Entry {
        UINT first;
        UINT last;
        std::function<void(CCmdUI*)> handler;
    };
    const void* m_target;
    std::vector<Entry> m_entries;
};

// A frame that routes the updates and prompts of its bars' items.
class ICommandRouter {
public:
    virtual ~ICommandRouter() = default;
    virtual void RouteCommandUI(CCmdUI& ui) = 0;
    // Shows a command's status prompt (an empty id: the idle message).
    virtual void ShowCommandPrompt(UINT id) = 0;
};

namespace vyx {
// Runs the update through the targets in order; the first that handles it wins.
bool RouteCommandUI(const std::vector<const void*>& targets, CCmdUI& ui);
} // namespace vyx
