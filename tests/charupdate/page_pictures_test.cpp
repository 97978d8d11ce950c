// Every page of both wizards shows its whole picture each time it is shown:
// a hidden page gives its picture back and takes it again when shown.

#include "chargen/char_sheet.h"
#include "chargen/new_character.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "tests/charupdate/upd_sheet_fixture.h"

#include <QWidget>

#include <algorithm>
#include <set>

namespace {

class PagePicturesTest : public UpdSheetFixture<> {
protected:
    void SetUp() override {
        UpdSheetFixture::SetUp();
        WriteSheetPictures();
        CopySampleCatalogue();
    }

    // A picture of its own for every page's background, striped so that a
    // page drawn without it cannot pass for it.
    void WritePagePictures(const std::vector<CMyPage*>& pages) {
        std::set<CString> written;
        int hue = 0;
        for (CMyPage* page : pages) {
            const CString name = page->m_strBackgroundName;
            if (!written.insert(name).second)
                continue;
            QImage image(774, 476, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((hue += 37) % 360, 160, 200));
            for (int y = 0; y < image.height(); y += 8)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixelColor(x, y, Qt::black);
            WriteBytes(Cd() + "\\Bitmaps\\" + name, vyx::BmpFileFromImage(image));
        }
    }

    // Shows each page, another one, then the page again: it looks as it did.
    void ShowEachPageTwice(CPropertySheet& sheet) {
        m_script.Expect(0, [&](CDialog&) {
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                SCOPED_TRACE(i);
                ASSERT_TRUE(sheet.CPropertySheet::SetActivePage(i));
                const std::vector<QRgb> first = LeftEdge(sheet.GetPage(i));
                ASSERT_TRUE(sheet.CPropertySheet::SetActivePage(i == 0 ? 1 : 0));
                ASSERT_TRUE(sheet.CPropertySheet::SetActivePage(i));
                const std::vector<QRgb> again = LeftEdge(sheet.GetPage(i));
                const char* page = sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName;
                // The pages of spells and rogue skills take their picture by the
                // class, which a Fighter never shows.
                const std::set<CString> byClass = {"CPPUChar4", "CPPUChar5", "CPPUPriest"};
                if (!byClass.count(page)) {
                    EXPECT_GT(std::count(first.begin(), first.end(), qRgb(0, 0, 0)), 20)
                        << page << " shows its picture";
                }
                EXPECT_EQ(again, first) << page << " shown again";
            }
            sheet.EndDialog(IDCANCEL);
        });
        sheet.DoModal();
    }

    // The page's left edge, top to bottom, where the picture shows beside
    // the controls (the focus and the caret change what the controls show).
    static std::vector<QRgb> LeftEdge(CPropertyPage* page) {
        const QImage image =
            page->GetSafeHwnd()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<QRgb> edge;
        for (int y = 0; y < image.height(); ++y)
            edge.push_back(image.pixel(1, y));
        return edge;
    }

    InstalledRecordedBoxes m_boxes; // what the pages ask is not the subject here
};

TEST_F(PagePicturesTest, EveryNewCharacterPageShowsItsWholePictureWhenShownAgain) {
    CNewCharacterPages pages;
    WritePagePictures(pages.InOrder());
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, m_document);
    pages.AddTo(sheet);
    ShowEachPageTwice(sheet);
}

TEST_F(PagePicturesTest, EveryUpdatePageShowsItsWholePictureWhenShownAgain) {
    CUpdatePages pages;
    WritePagePictures(pages.InOrder());
    Record().SetClassName("Fighter");
    CUpdSheet sheet("Thalondar - Update Existing Character", nullptr, 0, m_document, CString());
    pages.AddTo(sheet);
    ShowEachPageTwice(sheet);
}

} // namespace
