// The test programs' main. ctest starts one process per test, many at once:
// each process gets a fresh profile folder of its own, removed when it ends,
// so no test reads settings another one is writing, whatever the order.
// The layer's back-end libraries are loaded from the build's program folder,
// as the programs load them from their own. The toolkit application, made
// by the first test that needs one, ends before main returns. A Yes/No
// question asked while a window paints, and any box asked for while the
// program holds a lock, fail the test that asked it.

#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/backend_library.h"
#include "platform/ui/boxes_after_paint.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // Every temporary folder of this process and of the processes it starts
    // lies in one folder of its own, removed when main returns: a death
    // test's child ends without removing its own. Like the system's, anyone
    // may write there (a test runs a child as another user), each only their own.
    const TempFolder temporaries("vyx-test");
    std::filesystem::permissions(temporaries.Path(),
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    ::setenv("TMPDIR", temporaries.Path().c_str(), 1);
    const TempFolder profile("vyx-profile");
    ::setenv("VYX_PROFILE_DIR", profile.Path().c_str(), 1);
    // A question no one can answer safely while a window paints fails the test that reached it.
    vyx::SetPaintQuestionFault([](const CString& text, UINT) {
        ADD_FAILURE() << "a Yes/No question was asked while a window painted: " << text.str();
    });
    // So does a box of any kind asked for while the program holds a lock
    // other programs may wait for.
    vyx::SetBoxUnderLockFault([](const CString& text, UINT) {
        ADD_FAILURE() << "a box was asked for while this program held a lock: " << text.str();
    });
    vyx::SetBackendFolder(std::filesystem::path(vyx::testing::BuildFolder()) / "bin");
    const vyx::testing::TestAppScope app(argc, argv);
    return RUN_ALL_TESTS();
}
