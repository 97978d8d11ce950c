#include "platform/testing/pdf_pages.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

std::vector<QSize> PdfPageSizes(const std::filesystem::path& pdf) {
    QFile file(QString::fromStdString(pdf.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    // The toolkit writes each page's sheet as its media box, uncompressed.
    static const QRegularExpression mediaBox(
        R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::vector<QSize> sizes;
    for (auto match = mediaBox.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch box = match.next();
        sizes.emplace_back(static_cast<int>(std::lround(box.captured(1).toDouble())),
                           static_cast<int>(std::lround(box.captured(2).toDouble())));
    }
    return sizes;
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}
