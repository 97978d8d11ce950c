#include "chargen/page_support.h"

#include "kit/wizard_sheet.h"
#include "platform/ui/help_engine.h"

#include <algorithm>

namespace chargen {

DialogTemplate PageTemplate(UINT id) {
    DialogTemplate t;
    t.id = id;
    t.cx = kPageUnitsWidth;
    t.cy = kPageUnitsHeight;
    t.style = WS_CHILD;
    return t;
}

void MoveDoubled(CWnd* window, int x, int y) {
    if (!window || !window->GetSafeHwnd())
        return;
    CRect rect;
    window->GetWindowRect(&rect);
    window->MoveWindow(2 * x, 2 * y, rect.Width(), rect.Height());
}

void OpenPageHelp(CMyPage& page, int topic, std::span<const int> fullWindowTopics) {
    if (topic == 0)
        return;
    page.m_nPaletteSkip = 2;
    if (auto* sheet = dynamic_cast<CWizardSheet*>(page.GetParent()))
        sheet->m_nPaletteSkip = 2;
    const bool full = std::find(fullWindowTopics.begin(), fullWindowTopics.end(), topic) !=
                      fullWindowTopics.end();
    WinHelp(&page, vyx::ProgramHelpFilePath(), full ? HELP_CONTEXT : HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(topic));
}

} // namespace chargen
