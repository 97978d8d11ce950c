// Filling the character library's list from 1,000 stored characters, each
// opened through the document as the library does. Goal: at most 1 s.

#include "library/char_files_dlg.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/qt_text.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/record_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Writes the thousand characters once, untimed, into a temporary profile, then times the library
// dialog from its construction to its closing.
void FillLibraryOfAThousand(benchmark::State& state) {
    QTemporaryDir folder;
    ::setenv("VYX_PROFILE_DIR", QFile::encodeName(folder.path()).constData(), 1);
    const CString install = ProgramPathOfToolkitName(folder.path());
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "CDROM",
                               vyx::testing::ProgramBuildFolder() + "/sample/CD");
    // Only the install folder is the temporary one; the CD folder is the built sample's.
    profile.WriteProfileString("Directories", "Install", install);
    {
        // The inner scope ends the store and the writing document before the timing starts.
        CFileList store(CFileList::kCharacters);
        CVYXP1Doc document;
        document.GetCharRecord().SetRace("Half-Elf");
        document.GetCharRecord().SetClassName("Ranger");
        // One document is stored again and again with only its name changed. The four padded
        // digits, 0000 to 0999, keep the names distinct and equally long.
        for (int i = 0; i < 1000; ++i) {
            CString hero;
            hero.Format("Hero number %04d", i);
            document.GetCharRecord().SetName(hero);
            records::AddRecord(document, hero, store);
        }
    }
    CVYXP1Doc document;
    for (auto _ : state) {
        CCharFilesDlg dialog(1, nullptr);
        dialog.SetMainDocument(&document);
        vyx::test::ModalScript script;
        // The script has to be in place before DoModal, since it ends the dialog that would
        // otherwise wait for a user.
        script.Expect(IDD_CHAR_FILES, [](CDialog& d) { d.EndDialog(IDCANCEL); });
        dialog.DoModal();
    }
}
// A fixed count spares the library's trial runs to find one, each of which would write all the
// characters again.
BENCHMARK(FillLibraryOfAThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
