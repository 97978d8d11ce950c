// Several programs on one data store, for scripts/stress-store.
//
//   store_stress setup ROOT          makes ROOT's folders, profile and store
//   store_stress work ROOT N         program N changes characters until killed
//   store_stress read ROOT           opens every listed character, over and over
//   store_stress check ROOT          checks the store against the logs
//   store_stress inplace ROOT        the check's probe: the index written in place

#include "tools/store_stress/programs.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc >= 3 ? argv[1] : "";
    if (mode == "setup" && argc == 3)
        return stress::Setup(argv[2]);
    if (mode == "work" && argc == 4)
        return stress::Work(argv[2], argv[3]);
    if (mode == "read" && argc == 3)
        return stress::Read(argv[2]);
    if (mode == "check" && argc == 3)
        return stress::Check(argv[2]);
    if (mode == "inplace" && argc == 3)
        return stress::WriteIndexInPlace(argv[2]);
    std::fprintf(
        stderr, "usage: store_stress setup|read|check|inplace ROOT, or store_stress work ROOT N\n");
    return 2;
}
