/*
 * Makes monster records for the tests and turns the drawing of a sheet into texts that can be
 * compared. A record comes from BlankMonster or from a sample file; ScreenSheet lays it out and
 * draws it on its recording device at once. SectionTexts then converts the recorded heights into
 * line numbers, with BoldLineHeight as the unit.
 */
#include "viewer_fixtures.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/test_folders.h"

#include "platform/core/file.h"
#include "platform/core/paths.h"

#include <gtest/gtest.h>

namespace viewer_test {

std::unique_ptr<CMon> BlankMonster(const char* name) {
    auto mon = std::make_unique<CMon>();
    // The braced list needs one common type, so a setter with another signature cannot join it.
    for (auto set :
         {&CMon::SetAppearance, &CMon::SetOrganization, &CMon::SetActivityCycle, &CMon::SetDiet,
          &CMon::SetIntelligence, &CMon::SetManeuverClass, &CMon::SetSpecialAttacks,
          &CMon::SetSpecialDefenses, &CMon::SetSize, &CMon::SetAlignment, &CMon::SetDamageText,
          &CMon::SetHabitatText, &CMon::SetEcologyText, &CMon::SetVariantsText})
        ((*mon).*set)(CString());
    for (CMonAttackGroup& group : mon->m_attacks)
        group = CMonAttackGroup();
    mon->SetName(name);
    return mon;
}

int BoldLineHeight(CDC& dc) {
    CFont bold;
    bold.CreateFont(-200, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "TimesNewRoman");
    CFont* old = dc.SelectObject(&bold);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // The old font goes back before the local one is destroyed, so the device is not left holding
    // it.
    dc.SelectObject(old);
    return tm.tmHeight + tm.tmExternalLeading;
}

// The mapping mode comes first because layout and drawing both measure in twips.
ScreenSheet::ScreenSheet(const CMon& mon) {
    TestApp();
    dc.SetMapMode(MM_TWIPS);
    sheet.SetMonster(&mon);
    sheet.LayOutScreen(&dc);
    sheet.OnDraw(&dc);
}

std::vector<SheetText> ScreenSheet::SectionTexts() const {
    std::vector<SheetText> texts;
    std::vector<DCRecord> records;
    for (const DCRecord& r : dc.Records())
        if (r.kind == DCRecord::Text)
            records.push_back(r);
    // The first two texts are the title and the name; without them there is no line to count from.
    if (records.size() < 2)
        return texts;
    // The sections start two lines of the name's font below the name.
    CRecordingDC probe;
    probe.SetMapMode(MM_TWIPS);
    CFont name;
    name.CreateFont(-400, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "TimesNewRoman");
    probe.SelectObject(&name);
    TEXTMETRIC tm;
    probe.GetTextMetrics(&tm);
    const int first = records[1].logical.top - 2 * (tm.tmHeight + tm.tmExternalLeading);
    const int h = BoldLineHeight(probe);
    for (std::size_t i = 2; i < records.size(); ++i)
        texts.push_back(
            {records[i].text, records[i].logical.left, (first - records[i].logical.top) / h});
    return texts;
}

void PrintTo(const SheetText& text, std::ostream* out) {
    *out << "{\"" << text.text.str() << "\", " << text.x << ", " << text.line << "}";
}

std::filesystem::path SampleFile(const char* name) {
    return std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Samples" /
           (std::string(name) + ".mon");
}

std::unique_ptr<CMon> LoadMonster(const std::filesystem::path& path) {
    auto mon = std::make_unique<CMon>();
    CFile file;
    if (!file.Open(vyx::ProgramPath(path), CFile::modeRead)) {
        ADD_FAILURE() << "cannot read " << path;
        // Still a usable record, so callers may dereference the result after the recorded failure.
        return mon;
    }
    // Declared after the file, so it is destroyed before it.
    CArchive ar(&file, CArchive::load);
    mon->Serialize(ar);
    return mon;
}

std::vector<CString> TextsOf(const std::vector<DCRecord>& records) {
    std::vector<CString> texts;
    for (const DCRecord& r : records)
        if (r.kind == DCRecord::Text)
            texts.push_back(r.text);
    return texts;
}

} // namespace viewer_test
