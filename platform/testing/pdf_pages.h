#pragma once
// What a test reads back from a PDF file the layer wrote: the size of each
// of its pages, in points, in page order (turned pages are wider than tall).

#include <QSize>

#include <filesystem>
#include <ostream>
#include <vector>

// Empty when the file cannot be read or holds no page.
std::vector<QSize> PdfPageSizes(const std::filesystem::path& pdf);

// A page size as a failing test shows it: "595 x 420".
void PrintTo(const QSize& size, std::ostream* out);
