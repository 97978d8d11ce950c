#pragma once
// Helpers of the viewer's tests: records with nothing to show, and the
// sheet as a recording device saw it.

#include "monsters/mon_record.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/recording_dc.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "viewer/monster_sheet.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

namespace viewer_test {

// A record whose texts are empty and numbers 0, named `name`.
std::unique_ptr<CMon> BlankMonster(const char* name = "Test Beast");

// The line height of the sheet's bold font (labels and values) on `dc`.
int BoldLineHeight(CDC& dc);

// One text the sheet drew: what, where (x in twips) and on which line
// counted down from the first line after the name.
struct SheetText {
    CString text;
    int x;
    int line;
    bool operator==(const SheetText&) const = default;
};
void PrintTo(const SheetText& text, std::ostream* out);

// The whole sheet as the screen shows it, drawn on a 600 dpi recording device.
struct ScreenSheet {
    explicit ScreenSheet(const CMon& mon);
    // The texts after the title and the name.
    std::vector<SheetText> SectionTexts() const;
    CRecordingDC dc;
    CMonsterSheet sheet;
};

// The sample monster files the build writes.
std::filesystem::path SampleFile(const char* name);
// A record read from a monster file.
std::unique_ptr<CMon> LoadMonster(const std::filesystem::path& path);

// Texts of one page of recorded drawing.
std::vector<CString> TextsOf(const std::vector<DCRecord>& records);

} // namespace viewer_test
