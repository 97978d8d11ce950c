// The command handlers of the main screen: the two wizards
// over the view's character record, the character and NPC libraries, the
// game master's tools, the programs started by name. A tool whose subsystem
// is not part of this version says so in one box and does nothing else;
// what a handler does before its tool (clearing the record, loading the
// file, the minimal values, the caption) is done for real. A new tool is
// wired by filling in its handler here.

#include "charupdate/update_character.h"
#include "dice/dice_roll_dialog.h"
#include "dice/roll_tables_dialog.h"
#include "encounters/enc_database_dlg.h"
#include "encounters/enc_generator_dlg.h"
#include "library/char_files_dlg.h"
#include "library/cid_files_dlg.h"
#include "library/convert_files_dlg.h"
#include "monsters/dialogs/monsters_dlg.h"
#include "npc/npc_dlg.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "platform/ui/program_start.h"
#include "shell/main_screen.h"
#include "shell/runeval_app.h"
#include "shell/script_writer_dlg.h"
#include "treasure/bundle_dlgs.h"
#include "treasure/treasure_dlg.h"

namespace {

constexpr const char* kConversionTool = "The template and monster conversion tool";

} // namespace

void CVYXP1View::ShowPendingTool(const char* tool) {
    AfxMessageBox((CString(tool) + " is not available in this version of Runeval.").c_str(),
                  MB_OK | MB_ICONINFORMATION);
}

BOOL CVYXP1View::LoadCharacterFile(const CString& path) {
    CVYXP1Doc* document = GetDocument();
    // The document shows its own message when the file cannot be read, and
    // the record keeps the character it held before.
    return document && document->OnOpenDocument(path.c_str());
}

CString CVYXP1View::RunUpdateSheet(const CString& caption, BOOL npc, const CString& openedPath,
                                   const CString& openedEntry) {
    CVYXP1Doc* document = GetDocument();
    return document ? ::RunUpdateSheet(*document, caption, npc, openedPath, openedEntry)
                    : CString();
}

BOOL CVYXP1View::RunNPCGenerator() {
    CVYXP1Doc* document = GetDocument();
    if (!document)
        return FALSE;
    // Made on the heap without a parent: the active window owns it.
    auto dialog = std::make_unique<CNPCDlg>(*document);
    return dialog->DoModal() != IDCANCEL;
}

// --- the player characters (Generate New Character: main_screen.cpp) ---

void CVYXP1View::OnUpdateExistingCharacter() {
    // The library loads each listed file into this record; a pick leaves the
    // chosen character in it, and Cancel the last one it listed.
    m_charRecord.Clear();
    CCharFilesDlg library(1, this);
    const INT_PTR result = library.DoModal();
    Invalidate();
    const CString path = library.GetSelectedPath();
    if (result == kCharFilesPrintSheet) {
        PrintCharacterFile(path);
    } else if (result == kCharFilesOpened) {
        // A file that cannot be read ends the command: no sheet over a stale record.
        if (!LoadCharacterFile(path))
            return;
        CString name = m_charRecord.GetName();
        name.Trim();
        CString caption;
        caption.Format("Thalondar - Update Existing Character - [%s]", name.c_str());
        RunUpdateSheet(caption, FALSE, path, library.GetSelectedName());
        Invalidate();
    }
}

void CVYXP1View::OnEnterExistingCharacter() {
    m_charRecord.Clear();
    // The blank character's least values, so that the pages start from a
    // character that exists.
    m_charRecord.SetExperience(1);
    m_charRecord.SetCharisma(1);
    m_charRecord.SetConstitution(1);
    m_charRecord.SetDexterity(1);
    m_charRecord.SetIntelligence(1);
    m_charRecord.SetLevel1(1);
    m_charRecord.SetStrength(1);
    m_charRecord.SetWisdom(1);
    m_charRecord.SetFundsLeftCopper(100);
    m_charRecord.SetFundsLeftGold(1);
    m_charRecord.SetGender("MALE");
    RunUpdateSheet("Thalondar - Enter Existing Character", FALSE, CString(), CString());
    Invalidate();
}

void CVYXP1View::OnNpcCharacters() {
    CCharFilesDlg library(kCharFilesNPCMode, this);
    const INT_PTR result = library.DoModal();
    Invalidate();
    const CString path = library.GetSelectedPath();
    if (result == kCharFilesPrintSheet) {
        PrintCharacterFile(path);
        return;
    }
    CString opened;
    CString openedEntry;
    if (result == kCharFilesNewNPC) {
        m_charRecord.Clear();
        const BOOL generated = RunNPCGenerator();
        Invalidate();
        if (!generated)
            return;
    } else if (result == kCharFilesOpened) {
        if (!LoadCharacterFile(path))
            return;
        opened = path;
        openedEntry = library.GetSelectedName();
    } else {
        return;
    }
    RunUpdateSheet("Thalondar - Create NonPlayer Character", TRUE, opened, openedEntry);
    Invalidate();
}

// --- programs started by name: a program that cannot be started is not reported ---

void CVYXP1View::OnVirivaro() {
    vyx::ProgramStarter().Start(vyx::RunningProgramFolder() + "\\Virivaro.exe", {});
}

// The map editor by its bare name: the running program's folder holds it.
void CVYXP1View::OnMapEditor() {
    vyx::ProgramStarter().Start("Cartolin.exe", {});
}

void CVYXP1View::OnAdventureGenerator() {
    vyx::ProgramStarter().Start("Cartolin.exe", {});
}

// --- the game master's tool kit ---

void CVYXP1View::OnTreasureGenerators() {
    CTreasureDlg dialog;
    dialog.DoModal();
}

void CVYXP1View::OnTreasureBundles() {
    // The bundle list rather than the editor alone: the editor needs the
    // bundle document that the list opens, makes and saves. The chosen
    // name matters only to an encounter.
    CBundleListDlg bundles("", nullptr);
    bundles.DoModal();
}

void CVYXP1View::OnMonsterGenerator() {
    CMonstersDlg browser(nullptr);
    browser.DoModal();
}

void CVYXP1View::OnMonsterDatabase() {
    // The browser with its database-editing flag set shows "Edit Database...".
    CMonstersDlg browser(nullptr);
    browser.m_bDatabase = 1;
    browser.DoModal();
}

void CVYXP1View::OnEncounterGenerator() {
    CEncGeneratorDlg dialog(nullptr);
    dialog.DoModal();
    Invalidate();
}

void CVYXP1View::OnEncounterDatabase() {
    CEncDatabaseDlg dialog(nullptr);
    dialog.DoModal();
}

void CVYXP1View::OnDiceRolls() {
    CDiceRollDlg dialog;
    dialog.DoModal();
}

void CVYXP1View::OnTableRolls() {
    CRollTablesDlg dialog;
    dialog.DoModal();
}

// --- the hidden maintenance commands ---

void CVYXP1View::OnSynchTemplates() {
    // The tool needs the templates' documents of the encounter generator too.
    if (!ConversionAvailable()) {
        ShowPendingTool(kConversionTool);
        return;
    }
    CConvertFilesDlg dialog;
    dialog.DoModal();
}

void CVYXP1View::OnConvertAsciiCid() {
    CIDRay catalogue;
    catalogue.ConvertAsciiFiles();
}

void CVYXP1View::OnEditCidFiles() {
    CCidFilesDlg dialog;
    dialog.DoModal();
}

void CVYXP1View::OnScriptWriter() {
    const CRunevalApp* app = GetRunevalApp();
    // The CD folder's script whatever Flags/Wizard says: it is the one the
    // sample data ships.
    const CString path = (app ? app->m_strCDROM : CString()) + "\\Wizard\\ScriptVw.SPT";
    CScriptWriterDlg dialog;
    dialog.m_strScriptPath = path;
    dialog.m_saSounds.Copy(m_narration.Narration().Player().m_saSounds);
    if (dialog.DoModal() != IDOK)
        return;
    // Saved to the same script even when the first-script button named another.
    CArrayOfArrays script;
    CopyScript(dialog.m_script, script);
    script.OnSaveDocument(path);
}
