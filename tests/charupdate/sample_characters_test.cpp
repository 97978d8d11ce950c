// The sample characters the build ships, each opened from the character
// library in the whole update sheet, walked through every page it shows and
// finished without a change: what the sheet saves is what the sample held,
// every inventory line and every value.

#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "records/data_store.h"
#include "tests/charupdate/upd_sheet_fixture.h"
#include "tests/records/char_fixtures.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class SampleCharactersTest : public UpdSheetFixture<> {
protected:
    void SetUp() override {
        UpdSheetFixture::SetUp();
        CopySampleCatalogue();
        const fs::path sample = fs::path(vyx::testing::BuildFolder()) / "sample";
        // The pages' pictures, as the build draws them (read, never written).
        fs::remove_all(m_root / "cd" / "Bitmaps");
        fs::create_directory_symlink(sample / "CD" / "Bitmaps", m_root / "cd" / "Bitmaps");
        fs::copy(sample / "Install" / "Import", m_root / "install" / "Import",
                 fs::copy_options::recursive);
        ResolvePicturesByName();
    }
};

} // namespace

TEST_F(SampleCharactersTest, EachSampleFinishedUnchangedKeepsEveryLineAndValue) {
    const CStringArray names = CFileList(CFileList::kCharacters).GetNames().ToArray();
    ASSERT_EQ(names.GetSize(), 3);
    for (const CString& name : names) {
        SCOPED_TRACE(name.c_str());
        const CString path = CFileList(CFileList::kCharacters).FindByName(name);
        CVYXP1Doc original;
        ASSERT_TRUE(original.OnOpenDocument(path));
        Record().Clear();
        ASSERT_TRUE(m_document.OnOpenDocument(path));

        ScriptedMessageBoxes boxes;
        boxes.Expect("Your character has been saved under the name of: " + name);
        std::vector<int> pages;
        m_script.Expect(0, [&](CDialog& dialog) {
            auto& sheet = dynamic_cast<CUpdSheet&>(dialog);
            pages.push_back(sheet.m_nCurPage);
            while (sheet.IsNextEnabled()) {
                sheet.OnNext();
                pages.push_back(sheet.m_nCurPage);
            }
            sheet.OnFinish();
        });
        const CString saved =
            RunUpdateSheet(m_document, "Thalondar - Update Existing Character", FALSE, path, name);
        EXPECT_TRUE(m_script.Problems().empty());
        EXPECT_EQ(boxes.Pending(), 0u);
        ASSERT_EQ(saved, path);
        // The inventory page, which drops a line without its item, was filled and left.
        EXPECT_NE(std::find(pages.begin(), pages.end(), charupdate::kPageCarry), pages.end());

        CVYXP1Doc reread;
        ASSERT_TRUE(reread.OnOpenDocument(saved));
        charfixtures::ExpectSameSavedFields(original.GetCharRecord(), reread.GetCharRecord());
    }
}
