// A right click on the face of each monster dialog opens its pop-up topic.

#include "dialogs_fixture.h"

#include "monsters/dialogs/custom_monster_list_dlg.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_editor_dlg.h"
#include "monsters/dialogs/monster_sub_dialogs.h"
#include "monsters/dialogs/monster_treasure_dlg.h"
#include "monsters/dialogs/monsters_dlg.h"

#include <memory>

namespace {

using HelpTopicsTest = MonsterDialogsTest;

// Runs each dialog in turn, right-clicks one bare point of its face and compares the recorded help
// request with the table.
TEST_F(HelpTopicsTest, ARightClickOnTheFaceOpensTheDialogsTopic) {
    struct Case {
        const char* what;
        // The table holds a factory and not a dialog, so each dialog is built only when its turn
        // comes in the loop.
        std::function<std::unique_ptr<CDialog>()> make;
        UINT templateId;
        CPoint point;     // an empty place of the face
        const char* file; // null: the program's own; "" : no topic at all
        int topic;
    };
    const Case cases[] = {
        {"browser", [] { return std::make_unique<CMonstersDlg>(); }, IDD_MONSTERS, CPoint(360, 300),
         "PHELP.HLP", 999219},
        {"custom list", [] { return std::make_unique<CCustomMonsterListDlg>(); },
         IDD_CUSTOM_MONSTERS, CPoint(330, 265), "PHELP.HLP", 999220},
        {"editor", [] { return std::make_unique<CMonsterEditorDlg>(); }, IDD_MONSTER_EDITOR,
         CPoint(593, 120), nullptr, 999203},
        {"attacks", [] { return std::make_unique<CSpecialAttacksDlg>(); }, IDD_SPECIAL_ATTACKS,
         CPoint(470, 100), nullptr, 999213},
        {"defenses", [] { return std::make_unique<CSpecialDefensesDlg>(); }, IDD_SPECIAL_DEFENSES,
         CPoint(420, 100), nullptr, 999214},
        {"movement", [] { return std::make_unique<CMonsterMovementDlg>(); }, IDD_MONSTER_MOVEMENT,
         CPoint(380, 120), nullptr, 999216},
        {"treasure", [] { return std::make_unique<CMonsterTreasureDlg>(); }, IDD_MONSTER_TREASURE,
         CPoint(350, 225), nullptr, 999215},
        {"damage", [] { return std::make_unique<CMonsterDamageDlg>(); }, IDD_MONSTER_DAMAGE,
         CPoint(250, 480), "", 0},
        {"text", [] { return std::make_unique<CMonsterTextDlg>("", "Ecology"); }, IDD_MONSTER_TEXT,
         CPoint(100, 210), "", 0},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the whole test. Without clearing it, the previous dialog's
        // request would be counted again.
        m_help->requests.clear();
        vyx::test::ModalScript script;
        script.Expect(c.templateId, [&c](CDialog& d) {
            vyx::test::RightClick(&d, c.point);
            // The right click leaves the dialog open, so the script has to end it or DoModal would
            // not return.
            d.EndDialog(IDCANCEL);
        });
        // The temporary pointer lives until the end of this statement, so the dialog outlasts its
        // modal run.
        c.make()->DoModal();
        EXPECT_EQ(script.Pending(), 0u) << c.what;
        // An empty name differs from null: here no request at all may have been made, and there is
        // nothing further to compare.
        if (c.file && !*c.file) {
            EXPECT_TRUE(m_help->requests.empty()) << c.what;
            continue;
        }
        // Guards the access to the first request below. A failure here ends the test, so the
        // dialogs after it are not tried.
        ASSERT_EQ(m_help->requests.size(), 1u) << c.what;
        const vyx::HelpRequest& request = m_help->requests[0];
        EXPECT_EQ(request.command, HELP_CONTEXTPOPUP) << c.what;
        EXPECT_EQ(request.data, static_cast<DWORD_PTR>(c.topic)) << c.what;
        // For a named file just the last part of the path is compared. The program's own help file
        // must match by its full path.
        if (c.file)
            EXPECT_EQ(vyx::BaseName(request.file), c.file) << c.what;
        else
            EXPECT_EQ(request.file, vyx::ProgramHelpFilePath()) << c.what;
    }
}

} // namespace
