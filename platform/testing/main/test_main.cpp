// The test programs' main. ctest starts one process per test, many at once:
// each process gets a fresh profile folder of its own, removed when it ends,
// so no test reads settings another one is writing, whatever the order.

#include "platform/testing/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    const TempFolder profile("vyx-profile");
    ::setenv("VYX_PROFILE_DIR", profile.Path().c_str(), 1);
    return RUN_ALL_TESTS();
}
