// The NPC printout: the job's title, the page title and one line per
// character in the order given.

#include "npc/npc_print_view.h"

#include "platform/testing/scripted_print_dialogs.h"
#include "records/char_record.h"
#include "tests/platform_ui/qt_app.h"

#include <gtest/gtest.h>

namespace {

std::vector<CString> Printed(const std::vector<const CCharRecord*>& records,
                             ScriptedPrintDialogs& printers) {
    printers.PrintAll();
    CNPCPrintView view(records);
    view.DoPrint();
    EXPECT_NE(printers.LastDevice(), nullptr);
    return printers.LastDevice() ? printers.LastDevice()->Texts() : std::vector<CString>{};
}

TEST(NPCPrintout, TitlesEveryPageAndListsTheCharactersInOrder) {
    TestApp();
    CCharRecord anka;
    anka.SetName("Anka");
    CCharRecord corvin;
    corvin.SetName("Corvin");
    ScriptedPrintDialogs printers;
    EXPECT_EQ(Printed({&anka, &corvin}, printers),
              (std::vector<CString>{"Non-Player Characters", "Anka", "Corvin"}));
    ASSERT_EQ(printers.Requests().size(), 1u);
    EXPECT_EQ(printers.Requests()[0].documentName, "Non-Player Character Printout");
    EXPECT_EQ(anka.GetName(), "Anka") << "the records stay as they were";

    EXPECT_EQ(Printed({}, printers), std::vector<CString>{"Non-Player Characters"})
        << "an empty list prints the title";
}

TEST(NPCPrintout, ACancelledDialogPrintsNothing) {
    TestApp();
    CCharRecord anka;
    ScriptedPrintDialogs printers;
    printers.Cancel();
    CNPCPrintView view({&anka});
    view.DoPrint();
    EXPECT_EQ(printers.LastDevice(), nullptr);
}

} // namespace
