#pragma once
// The sheet's tests: an installed folder and a profile of the test's own,
// the sample CD folder the build makes (catalogue, portraits, sample
// characters), and jobs printed on recording devices of 300 dpi with a
// printable area of 2400 x 3150.

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "sheet/sheet_print_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        std::filesystem::create_directories(m_folder / "install");
        std::filesystem::create_directories(m_folder / "profile");
        ::setenv("VYX_PROFILE_DIR", (m_folder / "profile").c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install",
                                   vyx::ProgramPath(m_folder / "install"));
        profile.WriteProfileString("Directories", "CDROM", SampleCd());
    }

    static CString SampleCd() { return vyx::testing::ProgramBuildFolder() + "/sample/CD"; }
    static CString SamplePath(const char* name) {
        return SampleCd() + "\\Samples\\" + name + ".chr";
    }

    // A sample character in a document of its own.
    static std::unique_ptr<CVYXP1Doc> Load(const char* name) {
        auto document = std::make_unique<CVYXP1Doc>();
        EXPECT_TRUE(document->OnOpenDocument(SamplePath(name).c_str())) << name;
        return document;
    }

    // The whole job (or pages `from` to `to`) on a recording device.
    static std::unique_ptr<CRecordingDC>
    Print(CVYXP1Doc& document, UINT from = 0, UINT to = 0,
          const PrinterMetrics& metrics = ScriptedPrintDialogs::Sheet300Dpi()) {
        CSheetPrintView view(document);
        auto dc = std::make_unique<CRecordingDC>(metrics);
        CPrintInfo info;
        if (from) {
            info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
            info.m_pPD->m_pd.nFromPage = from;
            info.m_pPD->m_pd.nToPage = to;
        }
        view.PrintJob(*dc, info);
        return dc;
    }

    static std::vector<CString> Texts(const std::vector<DCRecord>& records) {
        std::vector<CString> texts;
        for (const DCRecord& r : records)
            if (r.kind == DCRecord::Text)
                texts.push_back(r.text);
        return texts;
    }
    static bool Has(const std::vector<DCRecord>& records, const CString& text) {
        for (const DCRecord& r : records)
            if (r.kind == DCRecord::Text && r.text == text)
                return true;
        return false;
    }
    static int Count(const std::vector<DCRecord>& records, const CString& text) {
        int n = 0;
        for (const DCRecord& r : records)
            n += r.kind == DCRecord::Text && r.text == text;
        return n;
    }
    // What two pages drew, call by call: kind, text, logical place.
    static void ExpectSamePage(const std::vector<DCRecord>& a, const std::vector<DCRecord>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].kind, b[i].kind) << i;
            EXPECT_EQ(a[i].text, b[i].text) << i;
            EXPECT_EQ(a[i].logical, b[i].logical) << i << " " << a[i].text.str();
        }
    }

    TempFolder m_folder{"sheet"};
};
