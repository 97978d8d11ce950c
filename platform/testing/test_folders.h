#pragma once

#include "platform/core/paths.h"

#include <string>

namespace vyx::testing {

// The folders the tests read from: the build folder (its sample data, its
// pictures, its helper programs) and the source checkout (the data sources).
//
// They are written into one small generated source, not into the tests'
// compile commands, so those commands are the same in every checkout and the
// compiler cache serves each checkout's tests. Both are the system's bytes
// (a checkout may sit under any name): what a test hands the programs' code
// goes through the programs' own conversion, as the Program... forms below.
const char* BuildFolder();
const char* SourceFolder();

// The checkout's data sources, "<source>/data".
inline std::string SourceDataFolder() {
    return std::string(SourceFolder()) + "/data";
}

// The same folders as the programs write paths (vyx::ProgramPath: every
// byte of the system's name kept).
inline CString ProgramBuildFolder() {
    return vyx::ProgramPath(BuildFolder());
}
inline CString ProgramSourceDataFolder() {
    return vyx::ProgramPath(SourceDataFolder());
}

} // namespace vyx::testing
