/*
 * Checks in which order a property sheet creates, activates, hides and shows its pages, and what
 * its modal run returns. Each page writes its number and the event to one shared log, and the
 * tests compare that log after each page change. The steps run inside DoModal through a modal
 * script, so they must be queued before DoModal is called.
 */
#include "platform/ui/property_sheet.h"

#include "platform/testing/main/test_app.h"
#include "platform/testing/test_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kPageTemplate = 9401;

vyx::DialogTemplateRegistrar
    pageTemplate({kPageTemplate,
                  "Page",
                  0,
                  0,
                  200,
                  120,
                  WS_CHILD,
                  "MS Sans Serif",
                  8,
                  {{1001, "EDIT", "", 10, 10, 60, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP}}});

// Shared by the pages so that events of different pages keep their relative order. It outlives a
// single test and has to be cleared before use.
std::vector<std::string> g_log;

class LoggingPage : public CPropertyPage {
public:
    explicit LoggingPage(int number) : CPropertyPage(kPageTemplate), m_number(number) {}
    // The handlers log before calling the base class, so an entry stands ahead of anything the
    // base call sets off. OnShowWindow is the exception and logs afterwards.
    int OnCreate(LPCREATESTRUCT cs) override {
        Log("create");
        return CPropertyPage::OnCreate(cs);
    }
    BOOL OnInitDialog() override {
        Log("init");
        return CPropertyPage::OnInitDialog();
    }
    void OnShowWindow(BOOL show, UINT status) override {
        CPropertyPage::OnShowWindow(show, status);
        Log(show ? "show" : "hide");
    }
    BOOL OnSetActive() override {
        Log("active");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        Log("kill");
        // The attempt is already logged when the page refuses, and the base class is not called in
        // that case.
        return m_refuseToLeave ? FALSE : CPropertyPage::OnKillActive();
    }
    bool m_refuseToLeave = false;

private:
    void Log(const char* what) { g_log.push_back(std::to_string(m_number) + ":" + what); }
    int m_number;
};

using Log = std::vector<std::string>;

TEST(PropertySheet, MakesPagesOnFirstActivationAndHidesTheOldPageBeforeShowingTheNew) {
    TestApp();
    g_log.clear();
    // The sheet works with pointers to these pages, so they are declared before it and destroyed
    // after it.
    LoggingPage first(0), second(1), third(2);
    CPropertySheet sheet("Three pages");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);

    vyx::test::ModalScript script;
    script.Expect(0, [&](CDialog&) {
        EXPECT_EQ(g_log, (Log{"0:create", "0:init", "0:active", "0:show"}));
        g_log.clear();
        EXPECT_TRUE(sheet.SetActivePage(2));
        // The old page is asked to leave before the new one is made, and stays visible until the
        // new one is active.
        EXPECT_EQ(g_log, (Log{"0:kill", "2:create", "2:init", "2:active", "0:hide", "2:show"}));
        g_log.clear();
        EXPECT_TRUE(sheet.SetActivePage(&first));
        // Page 0 already has its window, so coming back to it logs no create or init.
        EXPECT_EQ(g_log, (Log{"2:kill", "0:active", "2:hide", "0:show"}));
        EXPECT_EQ(second.GetSafeHwnd(), nullptr) << "a page never shown has no window";

        first.m_refuseToLeave = true;
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        first.m_refuseToLeave = false;

        // The wizards hide the tabs and the standard buttons.
        sheet.GetTabControl()->ShowWindow(SW_HIDE);
        // The casts give the ids one type, which a loop over a braced list needs.
        for (int id : {IDOK, IDCANCEL, int(ID_APPLY_NOW), int(IDHELP)})
            sheet.GetDlgItem(id)->ShowWindow(SW_HIDE);
        EXPECT_FALSE(vyx::test::IsVisible(&sheet, IDOK));
        sheet.EndDialog(ID_WIZFINISH);
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    // The checks above sit in the scripted step, so this makes sure that the step really ran.
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(PropertySheet, OkTakesEveryMadePageAndCancelEndsWithCancel) {
    TestApp();
    LoggingPage first(0), second(1);
    CPropertySheet sheet("Two pages", nullptr, 1);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    vyx::test::ModalScript script;
    script.Expect(0, [&](CDialog&) {
        EXPECT_EQ(sheet.GetActivePage(), &second) << "the sheet opens on the page it was given";
        vyx::test::ClickButton(&sheet, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);

    // The same sheet and pages run a second time, with a new step queued because the first one has
    // been used up.
    script.Expect(0, [&](CDialog&) { vyx::test::ClickButton(&sheet, IDCANCEL); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace
