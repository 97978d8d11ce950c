#pragma once
// What a test reads back from a PDF file the layer wrote: the size of each
// of its pages, in points, in page order (turned pages are wider than tall),
// and where its words lie on them.

#include <gtest/gtest.h>

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <filesystem>
#include <ostream>
#include <vector>

// Empty when the file cannot be read or holds no page.
std::vector<QSize> PdfPageSizes(const std::filesystem::path& pdf);

// A page size as a failing test shows it: "595 x 420".
void PrintTo(const QSize& size, std::ostream* out);

// One word of a PDF's text layer: its page (from 1) and its box in points
// from the page's top-left corner.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};
// The words of every page and each page's size, as pdftotext -bbox reads
// them; no pages when it cannot read the file.
struct PdfText {
    std::vector<QSizeF> pages;
    std::vector<PdfWord> words;
    // The words whose box does not lie inside `margin` points of their
    // page's edges.
    std::vector<PdfWord> WordsOffPage(double margin = 0) const;
    // The first word that is `text`; nullptr when there is none.
    const PdfWord* Find(const QString& text) const;
};
PdfText PdfWords(const std::filesystem::path& pdf);
void PrintTo(const PdfWord& word, std::ostream* out);

// Success when the PDF `smaller`, a printout on a smaller paper or a wider
// border, holds every word of `letter`, the same printout on Letter, and
// each of its words lies inside its page's printable area (a quarter inch
// in from every edge). A smaller page may take more lines, so words may
// come on other pages or more often.
::testing::AssertionResult HoldsTheWordsInsideThePage(const std::filesystem::path& letter,
                                                      const std::filesystem::path& smaller);
