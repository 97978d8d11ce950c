#pragma once

#include <string>

namespace vyx::testing {

// The folders the tests read from: the build folder (its sample data, its
// pictures, its helper programs) and the source checkout (the data sources).
//
// They are written into one small generated source, not into the tests'
// compile commands, so those commands are the same in every checkout and the
// compiler cache serves each checkout's tests.
const char* BuildFolder();
const char* SourceFolder();

// The checkout's data sources, "<source>/data".
inline std::string SourceDataFolder() {
    return std::string(SourceFolder()) + "/data";
}

} // namespace vyx::testing
