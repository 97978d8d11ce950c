// The print loop of views, the printer devices and print preview.

#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/pdf_pages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/frame.h"
#include "platform/ui/print_preview.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class TitledDoc : public CDocument {
public:
    TitledDoc() { SetTitle("Test Printout"); }
};

// A print-only view: no window, a document of its own, and a log of the
// loop's calls. Each page prints "Page n" in twips; `pages` is its length
// (0: it never says when it ends and relies on the maximum page).
class PageView : public CView {
public:
    explicit PageView(UINT pages, UINT maxPage = 0xFFFF) : m_pages(pages), m_maxPage(maxPage) {
        m_pDocument = &m_doc;
    }
    ~PageView() override { m_pDocument = nullptr; }
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        calls.push_back("prepare");
        info->SetMaxPage(m_maxPage);
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { calls.push_back("begin"); }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        dc->SetMapMode(MM_TWIPS);
        CView::OnPrepareDC(dc, info);
        if (info && m_pages)
            info->m_bContinuePrinting = info->m_nCurPage <= m_pages;
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        CString text;
        text.Format("Page %u", info->m_nCurPage);
        calls.push_back(text);
        drawRects.push_back(info->m_rectDraw);
        dc->TextOut(0, 0, text);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }

    std::vector<CString> calls;
    std::vector<CRect> drawRects;

private:
    TitledDoc m_doc;
    UINT m_pages;
    UINT m_maxPage;
};

std::vector<CString> TextsOfPage(const CRecordingDC& dc, UINT page) {
    std::vector<CString> texts;
    for (const DCRecord& r : dc.PageRecords(page))
        if (r.kind == DCRecord::Text)
            texts.push_back(r.text);
    return texts;
}

TEST(PrintLoop, PrintsEveryPageOfOneJobNamedByTheDocument) {
    TestApp();
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    PageView view(3);
    view.OnFilePrint();
    ASSERT_EQ(printers.Devices().size(), 1u);
    const CRecordingDC& dc = *printers.LastDevice();
    EXPECT_EQ(dc.GetDocName(), "Test Printout");
    EXPECT_EQ(printers.Requests().at(0).documentName, "Test Printout");
    EXPECT_EQ(dc.GetPagesStarted(), 3u);
    EXPECT_FALSE(dc.IsInDoc());
    EXPECT_EQ(view.calls,
              (std::vector<CString>{"prepare", "begin", "Page 1", "Page 2", "Page 3", "end"}));
    EXPECT_EQ(TextsOfPage(dc, 2), std::vector<CString>{"Page 2"});
    // The draw rectangle is the printable area in twips: 8 by 10.5 inches.
    EXPECT_EQ(view.drawRects.at(0), CRect(0, 0, 11520, -15120));
}

TEST(PrintLoop, PrintsThePageRangeAndStopsAtTheMaximumPage) {
    TestApp();
    ScriptedPrintDialogs printers;
    printers.PrintPages(2, 3).PrintAll();
    PageView ranged(5);
    ranged.OnFilePrint();
    EXPECT_EQ(TextsOfPage(*printers.LastDevice(), 1), std::vector<CString>{"Page 2"});
    EXPECT_EQ(TextsOfPage(*printers.LastDevice(), 2), std::vector<CString>{"Page 3"});
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 2u);

    PageView limited(0, 2); // never ends by itself: the maximum page ends it
    limited.OnFilePrint();
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 2u);
}

// A printout that paginates as it goes: each page goes on with the items
// where the last page ended, whatever its number says. With `ownPages` one
// OnPrint prints every page, starting the pages itself.
class RunningView : public PageView {
public:
    explicit RunningView(bool ownPages) : PageView(0), m_ownPages(ownPages) {}
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        dc->SetMapMode(MM_TWIPS);
        if (info)
            info->m_bContinuePrinting = m_next < 6;
    }
    void OnPrint(CDC* dc, CPrintInfo*) override {
        calls.push_back("print");
        do {
            if (m_ownPages && m_next > 0) {
                dc->EndPage();
                dc->StartPage();
            }
            for (int line = 0; line < 2; ++line) {
                CString text;
                text.Format("Item %d", m_next++);
                dc->TextOut(0, -200 * line, text);
            }
        } while (m_ownPages && m_next < 6);
    }

private:
    bool m_ownPages;
    int m_next = 0;
};

TEST(PrintLoop, ARangeOfAPrintoutThatPaginatesAsItGoesPrintsThosePagesOnly) {
    TestApp();
    for (bool ownPages : {false, true}) {
        ScriptedPrintDialogs printers;
        printers.PrintPages(2, 2).PrintPages(2, 3);
        RunningView second(ownPages);
        EXPECT_TRUE(second.OnFilePrint());
        const CRecordingDC& dc = *printers.LastDevice();
        EXPECT_EQ(dc.GetPagesStarted(), 1u) << ownPages;
        EXPECT_EQ(TextsOfPage(dc, 1), (std::vector<CString>{"Item 2", "Item 3"})) << ownPages;
        EXPECT_FALSE(dc.IsInDoc());
        // The loop stops once the range is printed.
        EXPECT_EQ(std::count(second.calls.begin(), second.calls.end(), CString("print")),
                  ownPages ? 1 : 2);

        RunningView last(ownPages);
        EXPECT_TRUE(last.OnFilePrint());
        EXPECT_EQ(TextsOfPage(*printers.LastDevice(), 2),
                  (std::vector<CString>{"Item 4", "Item 5"}))
            << ownPages;
        EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 2u);
    }
}

// A job that offers no page range, as the encounter printouts are.
class WholePrintoutView : public PageView {
public:
    WholePrintoutView() : PageView(2) {}
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->m_pPD->m_pd.Flags |= PD_NOPAGENUMS;
        return PageView::OnPreparePrinting(info);
    }
};

// The page-range choices the shown print dialog lets a user take, with its
// options opened.
std::vector<QString> OpenRangeChoices(QDialog& dialog) {
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().contains("Options") && button->text().contains(">>"))
            button->click();
    std::vector<QString> open;
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().contains("Pages") && button->isVisibleTo(&dialog) && button->isEnabled())
            open.push_back(button->text());
    for (auto* spin : dialog.findChildren<QSpinBox*>())
        if ((spin->objectName() == "from" || spin->objectName() == "to") &&
            spin->isVisibleTo(&dialog))
            open.push_back(spin->objectName());
    return open;
}

// Runs `user` on the print dialog once it is shown.
void WhenThePrintDialogShows(std::function<void(QDialog&)> user) {
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        user(*dialog);
    });
}

// The toolkit's own print dialog, as a user meets it: a job that offers no
// page range shows none to choose, and a job that offers one prints the
// pages chosen there.
TEST(ToolkitPrintDialog, ProposesThePdfByTheJobsNameBesideTheDocumentElseInTheFolderLastUsed) {
    struct Case {
        const char* job;
        const char* document;
        QString lastFolder;
        QString expected;
    };
    const Case cases[] = {
        {"Corvan Ashgrove", "", "", "/home/u/Corvan Ashgrove.pdf"},
        {"Greywater Vale", "", "/data/maps", "/data/maps/Greywater Vale.pdf"},
        {"Greywater Vale.map", "/srv/maps/Greywater Vale.map", "/data",
         "/srv/maps/Greywater Vale.pdf"},
        {"Cinder Newt", "/srv/monsters/c1.mon", "", "/srv/monsters/Cinder Newt.pdf"},
        {"Cinder/Newt: the \"small\"", "", "/tmp", "/tmp/Cinder_Newt_ the _small_.pdf"},
        {"  ", "", "", "/home/u/Printout.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vyx::ProposedPdfPath(c.job, c.document, c.lastFolder, "/home/u"), c.expected)
            << c.job;
    // A folder that keeps a program's records is passed by.
    vyx::SetRecordsFolderRule([](const CString& folder) {
        return folder == vyx::ProgramPath(std::filesystem::path("/srv/store"));
    });
    EXPECT_EQ(vyx::ProposedPdfPath("Cinder Newt", "/srv/store/00000012.dat", "", "/home/u"),
              "/home/u/Cinder Newt.pdf");
    EXPECT_EQ(vyx::ProposedPdfPath("Cinder Newt", "/srv/store/00000012.dat", "/data", "/home/u"),
              "/data/Cinder Newt.pdf");
    EXPECT_EQ(vyx::ProposedPdfPath("Cinder Newt", "/srv/monsters/c1.mon", "", "/home/u"),
              "/srv/monsters/Cinder Newt.pdf");
    vyx::SetRecordsFolderRule({});
}

// A document in a folder the user may not write to (a read-only map folder)
// gets its PDF proposed where the user can write. Root writes anywhere: the
// proposal is made as "nobody" then.
TEST(ToolkitPrintDialog, ProposesNoPdfInAFolderTheUserCannotWrite) {
    TempFolder folder("print");
    namespace fs = std::filesystem;
    const fs::path open = folder / "open";
    const fs::path readOnly = folder / "read-only";
    fs::create_directories(open);
    fs::create_directories(readOnly);
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::permissions(open, fs::perms::all);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const auto proposed = [](const fs::path& at) {
        return vyx::ProposedPdfPath("Vale.map", vyx::ProgramPath(at / "Vale.map"), "", "/home/u")
            .toStdString();
    };
    const std::string expected[] = {(open / "Vale.pdf").string(), "/home/u/Vale.pdf"};
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(90);
        ::_exit(proposed(open) == expected[0] ? proposed(readOnly) == expected[1] ? 0 : 2 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not beside a document in a folder it can write; 2: "
                                         "in a folder it cannot";
}

// Nor beside a document in a folder whose name is not UTF-8, which the
// dialog could not name.
TEST(ToolkitPrintDialog, ProposesNoPdfInAFolderTheDialogCannotName) {
    TempFolder folder("print");
    const std::filesystem::path notUtf8 = folder / "Kr\xF6te";
    std::filesystem::create_directories(notUtf8);
    EXPECT_EQ(
        vyx::ProposedPdfPath("Vale.map", vyx::ProgramPath(notUtf8 / "Vale.map"), "", "/home/u"),
        "/home/u/Vale.pdf");
}

TEST(ToolkitPrintDialog, OffersARangeOnlyToAJobThatHasOneAndHonoursIt) {
    TestApp();
    TempFolder folder("print");
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());

    WholePrintoutView whole;
    std::vector<QString> offered = {"(not shown)"};
    WhenThePrintDialogShows([&](QDialog& dialog) {
        offered = OpenRangeChoices(dialog);
        dialog.reject();
    });
    whole.OnFilePrint();
    EXPECT_TRUE(offered.empty()) << offered.front().toStdString();

    PageView ranged(5);
    WhenThePrintDialogShows([&](QDialog& dialog) {
        offered = OpenRangeChoices(dialog);
        auto* pagesFrom = dialog.findChild<QAbstractButton*>("printRange");
        auto* from = dialog.findChild<QSpinBox*>("from");
        auto* to = dialog.findChild<QSpinBox*>("to");
        auto* file = dialog.findChild<QLineEdit*>("filename");
        ASSERT_TRUE(pagesFrom && from && to && file);
        pagesFrom->click();
        from->setValue(2);
        to->setValue(3);
        file->setText(QString::fromStdString((folder / "ranged.pdf").string()));
        dialog.accept();
    });
    ranged.OnFilePrint();
    EXPECT_FALSE(offered.empty());
    // Page 1 is laid out and reaches no paper.
    EXPECT_EQ(ranged.calls,
              (std::vector<CString>{"prepare", "begin", "Page 1", "Page 2", "Page 3", "end"}));
    vyx::SetPrintDialogs(previous);
}

// A sheet of paper as the print dialogs' Properties show it, or as a user
// takes it there: any paper they list, turned or not, and a border in
// inches on every side (none: the border is left as it is).
struct TypedSheet {
    QString paper; // as the list shows it
    bool landscape = false;
    std::optional<double> borderInches;
    bool operator==(const TypedSheet&) const = default;
    friend void PrintTo(const TypedSheet& sheet, std::ostream* out) {
        *out << sheet.paper.toStdString() << (sheet.landscape ? " landscape" : " portrait");
        if (sheet.borderInches)
            *out << ", border " << *sheet.borderInches << " in";
    }
};

// Opens the shown dialog's Properties as a user does, notes the sheet they
// show (its border only when `sheet` has one) and takes `sheet` there.
void TypeSheet(QDialog& dialog, const TypedSheet& sheet, std::vector<TypedSheet>& shown) {
    auto* properties = dialog.findChild<QPushButton*>("properties");
    ASSERT_TRUE(properties && properties->isEnabled());
    WhenThePrintDialogShows([&shown, sheet](QDialog& page) {
        auto* paper = page.findChild<QComboBox*>("pageSizeCombo");
        auto* units = page.findChild<QComboBox*>("unitCombo");
        auto* landscape = page.findChild<QRadioButton*>("landscape");
        auto* portrait = page.findChild<QRadioButton*>("portrait");
        auto* left = page.findChild<QDoubleSpinBox*>("leftMargin");
        ASSERT_TRUE(paper && units && landscape && portrait && left);
        const int inches = units->findText("in)", Qt::MatchContains);
        ASSERT_GE(inches, 0);
        // As a user picks it: the page follows the list's activation.
        units->setCurrentIndex(inches);
        Q_EMIT units->activated(inches);
        shown.push_back({paper->currentText(), landscape->isChecked(), std::nullopt});
        if (sheet.borderInches)
            shown.back().borderInches = std::round(left->value() * 100) / 100;
        const int index = paper->findText(sheet.paper);
        ASSERT_GE(index, 0) << sheet.paper.toStdString();
        paper->setCurrentIndex(index);
        (sheet.landscape ? landscape : portrait)->click();
        for (const char* side : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
            if (auto* border = page.findChild<QDoubleSpinBox*>(side); border && sheet.borderInches)
                border->setValue(*sheet.borderInches);
        page.accept();
    });
    properties->click();
}

// The paper and orientation chosen in Print Setup or in the print dialog
// are shown when either opens again, and are the PDF's sheet.
TEST(ToolkitPrintDialog, ThePaperAndOrientationChosenAreShownAgainAndPrinted) {
    TestApp();
    TempFolder folder("print");
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    const TypedSheet a5Across{"A5", true, std::nullopt}, a4Upright{"A4", false, std::nullopt};
    std::vector<TypedSheet> shown;
    auto chooseAndAccept = [&](const TypedSheet& sheet, const char* file) {
        WhenThePrintDialogShows([&shown, &folder, sheet, file](QDialog& dialog) {
            TypeSheet(dialog, sheet, shown);
            if (auto* name = dialog.findChild<QLineEdit*>("filename"); name && file)
                name->setText(QString::fromStdString((folder / file).string()));
            dialog.accept();
        });
    };
    chooseAndAccept(a5Across, nullptr);
    ASSERT_EQ(CPrintDialog(TRUE).DoModal(), IDOK);
    EXPECT_EQ(vyx::CurrentPrinter().paper, "A5");
    EXPECT_TRUE(vyx::CurrentPrinter().landscape);

    PageView view(1);
    chooseAndAccept(a5Across, "across.pdf");
    EXPECT_TRUE(view.OnFilePrint());
    chooseAndAccept(a4Upright, "upright.pdf");
    EXPECT_TRUE(view.OnFilePrint());
    chooseAndAccept(a4Upright, nullptr);
    ASSERT_EQ(CPrintDialog(TRUE).DoModal(), IDOK);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1], a5Across) << "the print dialog after Print Setup";
    EXPECT_EQ(shown[2], a5Across) << "the print dialog after the print dialog";
    EXPECT_EQ(shown[3], a4Upright) << "Print Setup after the print dialog";
    // A5 is 420 by 595 points, A4 595 by 842.
    EXPECT_EQ(PdfPageSizes(folder / "across.pdf"), std::vector<QSize>{QSize(595, 420)});
    EXPECT_EQ(PdfPageSizes(folder / "upright.pdf"), std::vector<QSize>{QSize(595, 842)});
    vyx::SetPrintDialogs(previous);
}

// Every paper the Properties list is printed on its own size with the
// border typed, and both dialogs open on it again.
TEST(ToolkitPrintDialog, AnyPaperOfferedIsPrintedOnItsSizeWithTheBorderTyped) {
    TestApp();
    TempFolder folder("print");
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    struct Case {
        TypedSheet sheet;
        QSize points;
    };
    const Case cases[] = {
        {{"A6", false, 1.0}, QSize(297, 420)},
        {{"Tabloid / ANSI B", true, 0.5}, QSize(1224, 792)},
        {{"Legal Extra", false, 0.25}, QSize(684, 1080)},
        {{"A5 Extra", true, 0.75}, QSize(668, 492)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet.paper.toStdString());
        std::vector<TypedSheet> shown;
        const auto pdf = folder / "sheet.pdf";
        WhenThePrintDialogShows([&](QDialog& dialog) {
            TypeSheet(dialog, c.sheet, shown);
            auto* name = dialog.findChild<QLineEdit*>("filename");
            ASSERT_TRUE(name);
            name->setText(QString::fromStdString(pdf.string()));
            dialog.accept();
        });
        PageView view(1);
        EXPECT_TRUE(view.OnFilePrint());
        WhenThePrintDialogShows([&](QDialog& dialog) {
            TypeSheet(dialog, c.sheet, shown);
            dialog.reject();
        });
        EXPECT_EQ(CPrintDialog(TRUE).DoModal(), IDCANCEL);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], c.sheet) << "Print Setup after the print dialog";

        EXPECT_EQ(PdfPageSizes(pdf), std::vector<QSize>{c.points});
        // "Page 1" stands at the printable area's top-left corner.
        const PdfText text = PdfWords(pdf);
        const PdfWord* page = text.Find("Page");
        ASSERT_TRUE(page) << "pdftotext could not read the PDF";
        const double border = *c.sheet.borderInches * 72;
        EXPECT_NEAR(page->box.left(), border, 1.5);
        EXPECT_NEAR(page->box.top(), border, 3);
    }
    vyx::SetPrintDialogs(previous);
}

// The paper a dialog's Properties show: the list's line, and the sheet's
// width and height and its left margin as their fields show them.
struct ShownPaper {
    QString line, width, height, left;
    bool operator==(const ShownPaper&) const = default;
    friend void PrintTo(const ShownPaper& paper, std::ostream* out) {
        *out << (paper.line + " " + paper.width + " x " + paper.height + ", left " + paper.left)
                    .toStdString();
    }
};
ShownPaper PaperShownIn(QDialog& dialog) {
    auto* paper = dialog.findChild<QComboBox*>("pageSizeCombo");
    auto* width = dialog.findChild<QDoubleSpinBox*>("pageWidth");
    auto* height = dialog.findChild<QDoubleSpinBox*>("pageHeight");
    auto* left = dialog.findChild<QDoubleSpinBox*>("leftMargin");
    if (!paper || !width || !height || !left)
        return {"(no page setup)", {}, {}, {}};
    return {paper->currentText(), width->text(), height->text(), left->text()};
}

// Opens the shown dialog's Properties, notes the paper they show and
// cancels them.
void NotePaper(QDialog& dialog, std::vector<ShownPaper>& shown) {
    auto* properties = dialog.findChild<QPushButton*>("properties");
    ASSERT_TRUE(properties);
    WhenThePrintDialogShows([&shown](QDialog& page) {
        shown.push_back(PaperShownIn(page));
        page.reject();
    });
    properties->click();
}

// A custom paper is kept as any named paper is: after a print on it the
// next print, whose dialog is only confirmed, is on it too, and the print
// dialog and Print Setup open on it.
TEST(ToolkitPrintDialog, ACustomPaperIsKeptForTheNextPrintAndBothDialogs) {
    TestApp();
    TempFolder folder("print");
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    const ShownPaper custom{"Custom", "100.00mm", "150.00mm", "10.00mm"};
    const QSize points(283, 425);
    std::vector<ShownPaper> shown;
    const auto printTo = [&](const char* file) {
        auto* name = QApplication::activeModalWidget()->findChild<QLineEdit*>("filename");
        ASSERT_TRUE(name);
        name->setText(QString::fromStdString((folder / file).string()));
    };
    WhenThePrintDialogShows([&](QDialog& dialog) {
        auto* properties = dialog.findChild<QPushButton*>("properties");
        ASSERT_TRUE(properties);
        WhenThePrintDialogShows([](QDialog& page) {
            auto* paper = page.findChild<QComboBox*>("pageSizeCombo");
            auto* units = page.findChild<QComboBox*>("unitCombo");
            auto* width = page.findChild<QDoubleSpinBox*>("pageWidth");
            auto* height = page.findChild<QDoubleSpinBox*>("pageHeight");
            ASSERT_TRUE(paper && units && width && height);
            const int millimetres = units->findText("mm)", Qt::MatchContains);
            units->setCurrentIndex(millimetres);
            Q_EMIT units->activated(millimetres);
            paper->setCurrentIndex(paper->findText("Custom"));
            width->setValue(100);
            height->setValue(150);
            for (const char* side : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
                page.findChild<QDoubleSpinBox*>(side)->setValue(10);
            page.accept();
        });
        properties->click();
        printTo("first.pdf");
        dialog.accept();
    });
    PageView view(1);
    EXPECT_TRUE(view.OnFilePrint());
    WhenThePrintDialogShows([&](QDialog& dialog) {
        printTo("second.pdf");
        dialog.accept();
    });
    EXPECT_TRUE(view.OnFilePrint());
    WhenThePrintDialogShows([&](QDialog& dialog) {
        NotePaper(dialog, shown);
        printTo("third.pdf");
        dialog.accept();
    });
    EXPECT_TRUE(view.OnFilePrint());
    WhenThePrintDialogShows([&](QDialog& dialog) {
        NotePaper(dialog, shown);
        dialog.accept();
    });
    ASSERT_EQ(CPrintDialog(TRUE).DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<ShownPaper>{custom, custom}));
    for (const char* pdf : {"first.pdf", "second.pdf", "third.pdf"})
        EXPECT_EQ(PdfPageSizes(folder / pdf), std::vector<QSize>{points}) << pdf;
    EXPECT_EQ(vyx::CurrentPrinter().paperPoints.toSize(), points);
    vyx::SetPrintDialogs(previous);
}

// Margins that leave nothing of the sheet to print on (2.4 inches a side
// of A6, 4.1 inches wide) are refused at the OK of Properties, which stays
// open to mend them, and at the OK of the dialog, which stays open too;
// mended, the sheet prints with them.
TEST(ToolkitPrintDialog, MarginsThatLeaveNoRoomAreRefusedAtOk) {
    TestApp();
    TempFolder folder("print");
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    QStringList boxes;
    const auto answerBoxes = [&boxes] {
        WhenThePrintDialogShows([&boxes](QDialog& shown) {
            auto* box = qobject_cast<QMessageBox*>(&shown);
            boxes << (box ? box->text() : "(no box)");
            if (box)
                box->accept();
        });
    };
    // Types the margins on A6 in Properties and presses its OK.
    const auto typeMargins = [&](QDialog& dialog, double inches, bool stillOpenAfter) {
        auto* properties = dialog.findChild<QPushButton*>("properties");
        ASSERT_TRUE(properties);
        WhenThePrintDialogShows([&, inches, stillOpenAfter](QDialog& page) {
            auto* paper = page.findChild<QComboBox*>("pageSizeCombo");
            auto* units = page.findChild<QComboBox*>("unitCombo");
            auto* buttons = page.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(paper && units && buttons);
            const int inchesUnit = units->findText("in)", Qt::MatchContains);
            units->setCurrentIndex(inchesUnit);
            Q_EMIT units->activated(inchesUnit);
            paper->setCurrentIndex(paper->findText("A6"));
            for (const char* side : {"leftMargin", "rightMargin", "topMargin", "bottomMargin"})
                page.findChild<QDoubleSpinBox*>(side)->setValue(
                    side[0] == 'l' || side[0] == 'r' ? inches : 0.5);
            if (stillOpenAfter)
                answerBoxes();
            buttons->button(QDialogButtonBox::Ok)->click();
            EXPECT_EQ(page.isVisible(), stillOpenAfter) << inches;
            if (stillOpenAfter)
                page.accept(); // as it stands, past its OK
        });
        properties->click();
    };
    bool dialogStayed = false;
    WhenThePrintDialogShows([&](QDialog& dialog) {
        typeMargins(dialog, 2.4, true);
        answerBoxes();
        dialog.accept();
        dialogStayed = dialog.isVisible();
        typeMargins(dialog, 0.5, false);
        auto* name = dialog.findChild<QLineEdit*>("filename");
        ASSERT_TRUE(name);
        name->setText(QString::fromStdString((folder / "a6.pdf").string()));
        dialog.accept();
    });
    PageView view(1);
    EXPECT_TRUE(view.OnFilePrint());
    ASSERT_EQ(boxes.size(), 2) << boxes.join(" | ").toStdString();
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains("margins") && box.contains("no room")) << box.toStdString();
    // Properties refuse the margins typed there; the dialog sends the user to them.
    EXPECT_TRUE(boxes[0].endsWith("Please make them smaller.")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[1].endsWith("under Properties.")) << boxes[1].toStdString();
    EXPECT_TRUE(dialogStayed);
    EXPECT_EQ(PdfPageSizes(folder / "a6.pdf"), std::vector<QSize>{QSize(297, 420)});
    const PdfText text = PdfWords(folder / "a6.pdf");
    const PdfWord* page = text.Find("Page");
    ASSERT_TRUE(page) << "pdftotext could not read the PDF";
    EXPECT_NEAR(page->box.left(), 36, 1.5);
    vyx::SetPrintDialogs(previous);
}

// The dialogs offer nothing that would not be printed: never the last page
// first (a printout is laid out from its first), no more copies and no grey
// for a PDF file, no copies or range in Print Setup, which prints nothing.
TEST(ToolkitPrintDialog, OffersNoCopiesOrderOrGreyThatWouldNotBePrinted) {
    TestApp();
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    std::vector<QString> offered;
    auto noteOffered = [&offered](QDialog& dialog) {
        for (auto* button : dialog.findChildren<QAbstractButton*>())
            if (button->text().contains("Options") && button->text().contains(">>"))
                button->click();
        for (const char* name : {"copies", "collate", "reverse", "grayscale"})
            if (auto* widget = dialog.findChild<QWidget*>(name);
                !widget || (widget->isVisibleTo(&dialog) && widget->isEnabled()))
                offered.push_back(name);
        dialog.reject();
    };
    PageView view(2);
    WhenThePrintDialogShows(noteOffered);
    view.OnFilePrint();
    EXPECT_EQ(offered, std::vector<QString>{}) << "the print dialog for a PDF";
    WhenThePrintDialogShows(noteOffered);
    CPrintDialog(TRUE).DoModal();
    EXPECT_EQ(offered, std::vector<QString>{}) << "Print Setup";
    WhenThePrintDialogShows([&offered](QDialog& dialog) {
        offered = OpenRangeChoices(dialog);
        dialog.reject();
    });
    CPrintDialog(TRUE).DoModal();
    EXPECT_EQ(QStringList(offered.begin(), offered.end()).join(", ").toStdString(), "")
        << "a range in Print Setup";
    vyx::SetPrintDialogs(previous);
}

// What the dialogs hide once the toolkit has sized them (the range of a
// printout without one, Print Setup's output file) leaves no empty room:
// each is as tall as what it shows asks.
TEST(ToolkitPrintDialog, LeavesNoEmptyRoomWhereItHidRows) {
    TestApp();
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    std::vector<std::string> roomy;
    auto noteRoom = [&roomy](const char* which) {
        return [&roomy, which](QDialog& dialog) {
            if (dialog.height() > dialog.sizeHint().height())
                roomy.push_back(std::string(which) + ": " + std::to_string(dialog.height()) +
                                " pixels tall for " + std::to_string(dialog.sizeHint().height()));
            dialog.reject();
        };
    };
    WholePrintoutView whole;
    WhenThePrintDialogShows(noteRoom("a printout without a range"));
    whole.OnFilePrint();
    PageView ranged(2);
    WhenThePrintDialogShows(noteRoom("a printout with a range"));
    ranged.OnFilePrint();
    WhenThePrintDialogShows(noteRoom("Print Setup"));
    CPrintDialog(TRUE).DoModal();
    EXPECT_EQ(roomy, std::vector<std::string>{});
    vyx::SetPrintDialogs(previous);
}

// The texts a user sees in `window`: its labels, buttons, group titles and
// tabs, without their shortcut marks.
QStringList ShownTexts(QWidget& window) {
    QStringList texts;
    for (auto* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window))
            texts << label->text();
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window))
            texts << button->text();
    for (auto* group : window.findChildren<QGroupBox*>())
        if (group->isVisibleTo(&window))
            texts << group->title();
    for (auto* tabs : window.findChildren<QTabWidget*>())
        for (int tab = 0; tabs->isVisibleTo(&window) && tab < tabs->count(); ++tab)
            if (tabs->isTabVisible(tab))
                texts << tabs->tabText(tab);
    texts.replaceInStrings("&", "");
    return texts;
}

// Nor do they offer what the toolkit leaves to the system's print server,
// which a job printed on a printer set up from the choice kept would lose:
// odd or even pages, a list of pages, pages per sheet, two-sided printing,
// the server's job options and the printer's own settings. They are looked
// for as a user meets them, by their texts, with the options opened and in
// Properties.
TEST(ToolkitPrintDialog, OffersNoChoiceLeftToThePrintServer) {
    TestApp();
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    const QStringList serverChoices = {
        "Page Set:",   "Pages",    "Page Layout",          "Pages per sheet:",
        "Job Options", "Advanced", "Double Sided Printing"};
    QStringList offered;
    auto noteOffered = [&](QDialog& dialog) {
        for (auto* button : dialog.findChildren<QAbstractButton*>())
            if (button->text().contains("Options") && button->text().contains(">>"))
                button->click();
        auto* properties = dialog.findChild<QPushButton*>("properties");
        ASSERT_TRUE(properties);
        WhenThePrintDialogShows([&](QDialog& page) {
            offered << ShownTexts(page);
            page.reject();
        });
        properties->click();
        offered << ShownTexts(dialog);
        dialog.reject();
    };
    auto serverChoicesIn = [&] {
        QStringList found;
        for (const QString& text : serverChoices)
            if (offered.contains(text))
                found << text;
        offered.clear();
        return found.join(", ").toStdString();
    };
    PageView view(2);
    WhenThePrintDialogShows(noteOffered);
    view.OnFilePrint();
    ASSERT_TRUE(offered.contains("Pages from")) << "the dialog's options were not read";
    EXPECT_EQ(serverChoicesIn(), "") << "the print dialog";
    WhenThePrintDialogShows(noteOffered);
    CPrintDialog(TRUE).DoModal();
    EXPECT_EQ(serverChoicesIn(), "") << "Print Setup";
    vyx::SetPrintDialogs(previous);
}

TEST(PrintLoop, WithoutAMaximumPageTheBaseViewPrintsOnePage) {
    TestApp();
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    PageView view(0);
    view.OnFilePrint();
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 1u);
}

TEST(PrintLoop, CancelledDialogPrintsNothingAndDirectPrintingAsksNothing) {
    TestApp();
    ScriptedPrintDialogs printers;
    printers.Cancel();
    PageView view(2);
    view.OnFilePrint();
    EXPECT_TRUE(printers.Devices().empty());
    EXPECT_EQ(view.calls, std::vector<CString>{"prepare"});

    // The framework's direct print command goes to the default printer.
    EXPECT_TRUE(view.OnCmdMsg(ID_FILE_PRINT_DIRECT, BN_CLICKED));
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 2u);
    EXPECT_EQ(printers.Requests().size(), 1u);
}

// A page that ends and starts pages itself, and a job started inside the
// running one, as printouts that print several sheets in one call do.
class SectionsView : public PageView {
public:
    SectionsView() : PageView(1) {}
    void OnPrint(CDC* dc, CPrintInfo*) override {
        dc->StartDoc("Inner");
        for (int i = 1; i <= 3; ++i) {
            dc->StartPage();
            CString text;
            text.Format("Section %d", i);
            dc->TextOut(0, 0, text);
            dc->EndPage();
        }
        dc->EndDoc();
    }
};

TEST(PrintLoop, PagesAndJobsStartedInsideAPageJoinTheRunningJob) {
    TestApp();
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    SectionsView view;
    view.OnFilePrint();
    const CRecordingDC& dc = *printers.LastDevice();
    EXPECT_EQ(dc.GetDocName(), "Test Printout");
    EXPECT_EQ(dc.GetPagesStarted(), 3u);
    EXPECT_EQ(TextsOfPage(dc, 3), std::vector<CString>{"Section 3"});
    EXPECT_FALSE(dc.IsInDoc());
}

TEST(PrinterDevice, DescribesItsPaperAndPrintableArea) {
    TestApp();
    CRecordingDC dc(ScriptedPrintDialogs::Sheet300Dpi());
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2400);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 3150);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 2550);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 75);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);

    TempFolder folder("print");
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "sheet.pdf");
    CPrinterDC printer(pdf);
    ASSERT_TRUE(printer.IsValid());
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 4800);
    EXPECT_EQ(printer.GetDeviceCaps(VERTRES), 6300);
    EXPECT_EQ(printer.GetDeviceCaps(PHYSICALOFFSETY), 150);
}

// A view that prints one word 7 inches right of and 7 inches below the
// printable area's corner, where every printout's laid-out page reaches.
class FarWordView : public CView {
public:
    FarWordView() { m_pDocument = &m_doc; }
    ~FarWordView() override { m_pDocument = nullptr; }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        dc->SetMapMode(MM_TWIPS);
        CView::OnPrepareDC(dc, info);
    }
    void OnPrint(CDC* dc, CPrintInfo*) override { dc->TextOut(7 * 1440, -7 * 1440, "Far"); }

private:
    TitledDoc m_doc;
};

// The printouts' laid-out page, 7.5 by 10.5 inches from the printable
// area's corner (8 tall turned), prints at its own size wherever the
// printable area holds it, and made smaller only where it does not.
TEST(PrinterDevice, ShrinksAPageOnlyWhereItsLaidOutPageDoesNotFit) {
    TestApp();
    TempFolder folder("print");
    struct Case {
        const char* paper;
        bool landscape;
        bool shrunk;
    };
    const Case cases[] = {{"Letter", false, false}, {"A4", false, false},
                          {"Legal", true, false},   {"A4", true, true},
                          {"A5", false, true},      {"Executive", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + (c.landscape ? " turned" : " upright"));
        PrintSettings pdf;
        pdf.outputFile = (folder / "far.pdf").string().c_str();
        pdf.paper = c.paper;
        pdf.landscape = c.landscape;
        CPrinterDC printer(pdf);
        CPrintInfo info;
        ASSERT_TRUE(FarWordView().PrintJob(printer, info));
        const PdfText text = PdfWords(folder / "far.pdf");
        const PdfWord* far = text.Find("Far");
        ASSERT_TRUE(far) << "pdftotext could not read the PDF";
        // A quarter inch of border, then 7 inches.
        if (c.shrunk)
            EXPECT_LT(far->box.left(), 18 + 7 * 72 - 3);
        else
            EXPECT_NEAR(far->box.left(), 18 + 7 * 72, 1.5);
    }
}

TEST(PrinterDevice, WritesAPdfFileWithOnePagePerPage) {
    TestApp();
    TempFolder folder("print");
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "pages.pdf");
    auto dc = std::make_shared<CPrinterDC>(pdf);
    PageView view(3);
    CPrintInfo info;
    ASSERT_TRUE(view.PrintJob(*dc, info));
    dc.reset();
    std::ifstream file(folder / "pages.pdf", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string pdfText = bytes.str();
    ASSERT_EQ(pdfText.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    for (std::size_t at = pdfText.find("/Type /Page\n"); at != std::string::npos;
         at = pdfText.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3u);
}

// A PDF under any name the system takes, to its last byte, is written
// beside the user's own files whatever they are called; a longer name is
// said to be too long before a page is laid out.
TEST(PrinterDevice, WritesAPdfOfAnyNameTheSystemTakesBesideTheUsersFiles) {
    TestApp();
    TempFolder folder("print");
    vyx::testing::PutFilesLikeTemporaries(folder.Path());
    for (const std::string& name :
         {vyx::testing::DragonsName() + ".pdf", vyx::testing::NameOfBytes(255, ".pdf")}) {
        SCOPED_TRACE(name.size());
        PrintSettings pdf;
        pdf.outputFile = vyx::ProgramPath(folder / name);
        CPrinterDC printer(pdf);
        PageView view(1);
        CPrintInfo info;
        ScriptedMessageBoxes boxes;
        EXPECT_TRUE(view.PrintJob(printer, info));
        EXPECT_GT(std::filesystem::file_size(folder / name), 0u);
    }
    EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder.Path()), std::vector<std::string>{});

    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / vyx::testing::NameOfBytes(256, ".pdf"));
    CPrinterDC printer(pdf);
    ScriptedMessageBoxes boxes;
    boxes.Expect("The print job could not be started.\n\nThe file \"" +
                 vyx::DisplayPath(pdf.outputFile) +
                 "\" could not be written: its name is too long.");
    PageView view(1);
    CPrintInfo info;
    EXPECT_FALSE(view.PrintJob(printer, info));
}

// A picture goes into the file pixel for pixel: a smooth one too, which
// the toolkit would otherwise store as JPEG.
TEST(PrinterDevice, PrintsPicturesWithoutLoss) {
    TestApp();
    TempFolder folder("print");
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "picture.pdf");
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    {
        CPrinterDC dc(pdf);
        DOCINFO info;
        info.lpszDocName = "picture";
        ASSERT_GT(dc.StartDoc(&info), 0);
        ASSERT_GT(dc.StartPage(), 0);
        dc.DrawImage(CRect(0, 0, 2000, 1500), picture, CRect(0, 0, 200, 150));
        dc.EndPage();
        dc.EndDoc();
    }
    std::ifstream file(folder / "picture.pdf", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string pdfText = bytes.str();
    EXPECT_NE(pdfText.find("/Subtype /Image"), std::string::npos);
    EXPECT_EQ(pdfText.find("/DCTDecode"), std::string::npos);
}

// Printers, previews and recording devices measure text the same way at
// every resolution; screens round fonts to whole pixels.
TEST(PrinterDevice, MeasuresTextAlikeAtEveryResolution) {
    TestApp();
    CFont font;
    font.CreateFont(-200, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN,
                    "TimesNewRoman");
    const CString text = "The quick brown fox jumps over the lazy dog, twice or more.";
    TempFolder folder("print");
    PrintSettings pdf;
    pdf.outputFile = vyx::ProgramPath(folder / "m.pdf");
    CRecordingDC at300(300, 2400, 3150), at600(600, 4800, 6300);
    CPrinterDC printer(pdf);
    std::vector<CDC*> devices{&at300, &at600, &printer};
    std::vector<LONG> widths, heights;
    for (CDC* dc : devices) {
        dc->SetMapMode(MM_TWIPS);
        dc->SelectObject(&font);
        TEXTMETRIC tm;
        dc->GetTextMetrics(&tm);
        widths.push_back(dc->GetTextExtent(text).cx);
        heights.push_back(tm.tmHeight + tm.tmExternalLeading);
    }
    for (std::size_t i = 1; i < devices.size(); ++i) {
        EXPECT_NEAR(widths[i], widths[0], 1);
        EXPECT_NEAR(heights[i], heights[0], 1);
    }

    // The screen's rounding: 10 points are 42 pixels at 300 dpi, 83 at 600.
    LOGFONT tenPoints{};
    tenPoints.lfHeight = -200;
    CFont ten;
    ten.CreateFontIndirect(&tenPoints);
    for (int dpi : {300, 600}) {
        CDC screen;
        screen.SetDeviceResolution(dpi, dpi);
        screen.SetMapMode(MM_TWIPS);
        EXPECT_EQ(screen.DeviceFont(&ten).pixelSize(), dpi == 300 ? 42 : 83);
    }
}

TEST(PrintPreview, PagesThroughWhatTheLoopWouldPrintWithTheDefaultPrinter) {
    TestApp();
    ScriptedPrintDialogs printers;
    vyx::test::ModalScript modal;
    PageView view(3);
    std::vector<CString> seen;
    modal.Expect(CPrintPreviewDlg::kTemplateId, [&](CDialog& d) {
        auto& preview = dynamic_cast<CPrintPreviewDlg&>(d);
        EXPECT_EQ(preview.GetCurrentPage(), 1u);
        EXPECT_TRUE(vyx::test::IsEnabled(&d, AFX_ID_PREVIEW_NEXT));
        EXPECT_FALSE(vyx::test::IsEnabled(&d, AFX_ID_PREVIEW_PREV));
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_NEXT);
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_NEXT);
        EXPECT_EQ(preview.GetCurrentPage(), 3u);
        EXPECT_FALSE(vyx::test::IsEnabled(&d, AFX_ID_PREVIEW_NEXT));
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_PREV);
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_NUMPAGE);
        EXPECT_TRUE(preview.ShowsTwoPages());
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_ZOOM);
        EXPECT_EQ(preview.GetZoom(), 2);
        for (const auto& page : preview.DrawnPages()) {
            ASSERT_FALSE(page.records.empty());
            seen.push_back(page.records.front().text);
        }
        EXPECT_FALSE(preview.Shown().isNull());
        vyx::test::ClickButton(&d, AFX_ID_PREVIEW_CLOSE);
    });
    view.OnFilePrintPreview();
    EXPECT_EQ(seen, (std::vector<CString>{"Page 1", "Page 2", "Page 3", "Page 2", "Page 2",
                                          "Page 3", "Page 2", "Page 3"}));
    EXPECT_EQ(view.calls.front(), "prepare");
    EXPECT_EQ(view.calls.back(), "end");
    EXPECT_TRUE(printers.Devices().empty()); // the preview prints nothing
}

TEST(PrintPreview, PrintButtonEndsThePreviewAndRunsThePrintCommand) {
    TestApp();
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    vyx::test::ModalScript modal;
    modal.Expect(CPrintPreviewDlg::kTemplateId,
                 [](CDialog& d) { vyx::test::ClickButton(&d, AFX_ID_PREVIEW_PRINT); });
    PageView view(2);
    EXPECT_TRUE(view.OnCmdMsg(ID_FILE_PRINT_PREVIEW, BN_CLICKED));
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 2u);
}

} // namespace

// A page that cannot be started, the loop's own or one the printout starts
// itself, ends the job with one message and answers failure; so does a PDF
// file that cannot be made.
TEST(PrintLoop, APageThatCannotBeStartedEndsTheJobAndIsReported) {
    TestApp();
    struct Case {
        bool sections; // the printout starts its pages itself
        UINT failPage;
        const char* message;
    };
    const Case cases[] = {
        {false, 1, "The print job could not be started."},
        {false, 2, "Page 2 could not be printed. The print job was ended."},
        {true, 3, "Page 3 could not be printed. The print job was ended."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedPrintDialogs printers;
        printers.PrintAll().FailPage(c.failPage);
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.message);
        PageView pages(3);
        SectionsView sections;
        PageView& view = c.sections ? sections : pages;
        EXPECT_FALSE(view.OnFilePrint());
        const CRecordingDC& dc = *printers.LastDevice();
        EXPECT_FALSE(dc.IsInDoc());
        EXPECT_EQ(dc.GetPagesStarted(), c.failPage - 1);
    }

    // A PDF that cannot be written names its file and why.
    TempFolder folder("print");
    std::filesystem::create_directory(folder / "taken.pdf");
    struct PdfCase {
        std::filesystem::path file;
        const char* why;
    };
    for (const PdfCase& c :
         {PdfCase{folder / "no such folder" / "pages.pdf", "its folder does not exist"},
          PdfCase{folder / "taken.pdf", "a folder has that name"}}) {
        PrintSettings pdf;
        pdf.outputFile = c.file.string().c_str();
        CPrinterDC printer(pdf);
        ScriptedMessageBoxes boxes;
        boxes.Expect("The print job could not be started.\n\nThe file \"" +
                     vyx::DisplayPath(pdf.outputFile) + "\" could not be written: " + c.why + ".");
        PageView view(3);
        CPrintInfo info;
        EXPECT_FALSE(view.PrintJob(printer, info));
        EXPECT_FALSE(printer.IsInDoc());
        EXPECT_EQ(boxes.Pending(), 0u);
    }
}

// A PDF is written beside its name and renamed over it at the job's end:
// one the disk cannot take whole says so, naming the file and why, and
// leaves under its name nothing, or the older file it was to replace.
TEST(PrinterDevice, APdfTheDiskCannotTakeWholeIsReportedAndLeavesNothingUnderItsName) {
    TestApp();
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "a new file");
        TempFolder folder("print");
        const std::filesystem::path file = folder / "pages.pdf";
        if (older)
            std::ofstream(file) << "older";
        PrintSettings pdf;
        pdf.outputFile = vyx::ProgramPath(file);
        CPrinterDC printer(pdf);
        ScriptedMessageBoxes boxes;
        boxes.Expect("The print job could not be finished.\n\nThe file \"" +
                     vyx::DisplayPath(pdf.outputFile) +
                     "\" could not be written: the disk is full.");
        {
            FullDisk full;
            PageView view(2);
            CPrintInfo info;
            EXPECT_FALSE(view.PrintJob(printer, info));
        }
        EXPECT_FALSE(printer.IsInDoc());
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, older ? std::vector<std::string>{"pages.pdf"} : std::vector<std::string>{});
        if (older) {
            std::ifstream kept(file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "older");
        }
    }
}

// A range that starts past the printout's last page prints nothing and
// says so; one that reaches past it prints the pages there are.
TEST(PrintLoop, ARangePastThePrintoutsEndPrintsNothingAndSaysSo) {
    TestApp();
    struct Case {
        UINT from, to;
        const char* message; // nullptr: the page there is prints
    };
    const Case cases[] = {
        {2, 3, "Nothing was printed: pages 2 to 3 lie beyond the printout's last page, page 1."},
        {3, 3, "Nothing was printed: page 3 lies beyond the printout's last page, page 1."},
        {1, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ScriptedPrintDialogs printers;
        printers.PrintPages(c.from, c.to);
        ScriptedMessageBoxes boxes;
        if (c.message)
            boxes.Expect(c.message);
        PageView view(1);
        EXPECT_EQ(view.OnFilePrint(), c.message == nullptr);
        EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), c.message ? 0u : 1u);
        EXPECT_FALSE(printers.LastDevice()->IsInDoc());
    }
}
