#pragma once
// A test's own installed and CD folders with a Tables folder, its profile
// pointing at them, and small table files written on the spot.

#include "platform/core/collections.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Layout helpers: blanks, a text padded to a column, an array as a vector.
inline CString B(int count) {
    return CString(' ', count);
}

inline CString Padded(CString text, int column) {
    while (text.GetLength() < column)
        text += ' ';
    return text;
}

inline std::vector<CString> List(const CStringArray& lines) {
    return std::vector<CString>(lines.begin(), lines.end());
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_root / "install" / "Tables");
        std::filesystem::create_directories(m_root / "cd" / "Tables");
        std::filesystem::create_directories(m_root / "profile");
        ::setenv("VYX_PROFILE_DIR", (m_root / "profile").c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", Install());
        profile.WriteProfileString("Directories", "CDROM", Cd());
    }

    CString Install() const { return vyx::ProgramPath(m_root / "install"); }
    CString Cd() const { return vyx::ProgramPath(m_root / "cd"); }

    static void SetTablesFlag(const char* value) {
        CProfile("Runeval").WriteProfileString("Flags", "Tables", value);
    }

    // Writes a file of the CD folder's Tables folder as it stands (line ends included).
    void WriteTable(const char* name, const std::string& bytes, bool install = false) const {
        std::ofstream out(m_root / (install ? "install" : "cd") / "Tables" / name,
                          std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // One row block: three text lines and the six numbers on one line.
    static std::string Row(const std::string& text1, int lower, int upper, int value1 = 0,
                           const std::string& text2 = "Item1", const std::string& text3 = "Item2",
                           int value2 = 0, const char* lineEnd = "\r\n") {
        return text1 + lineEnd + text2 + lineEnd + text3 + lineEnd + std::to_string(lower) + " " +
               std::to_string(upper) + " " + std::to_string(value1) + " " + std::to_string(value2) +
               " 0 0" + lineEnd;
    }

    // A table of `rows` rows, row i (from 0) named "Row i" covering i*step+1 to (i+1)*step.
    static std::string Evenly(int rows, int step, const char* lineEnd = "\r\n") {
        std::string text;
        for (int i = 0; i < rows; ++i)
            text += Row("Row " + std::to_string(i), i * step + 1, (i + 1) * step, i, "Item1",
                        "Item2", 0, lineEnd);
        return text;
    }

    TempFolder m_root{"vyx-dice"};
};

// The Tables folder the build ships, as the CD folder's.
class ShippedTablesTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Tables";
        ASSERT_TRUE(fs::exists(shipped)) << "the build writes " << shipped;
        fs::remove_all(m_root / "cd" / "Tables");
        fs::copy(shipped, m_root / "cd" / "Tables");
    }
};
