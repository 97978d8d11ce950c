/*
 * Converts text between Windows-1252 strings and QString, by way of UTF-8 in both directions, and
 * adapts paths, labels, titles and tool tips to the toolkit. The functions share no changing
 * state.
 */
#include "platform/ui/qt_text.h"

#include "platform/core/paths.h"

#include <QFile>
#include <QList>
#include <QTextDocument>

QString QStringFromCp1252(const CString& text) {
    const std::string utf8 = Utf8FromCp1252(text.str());
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

CString Cp1252FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp1252FromUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString ToolkitFileName(const CString& path) {
    return QFile::decodeName(QByteArray::fromStdString(vyx::NativePath(path).native()));
}

CString ProgramPathOfToolkitName(const QString& name) {
    return vyx::ProgramPath(QFile::encodeName(name).toStdString());
}

QString CharactersOutsideCp1252(const QString& text) {
    QString outside;
    // UCS-4 keeps a surrogate pair together as one character to test.
    const QList<uint> characters = text.toUcs4();
    for (const uint code : characters) {
        const char32_t c = code;
        const QString one = QString::fromUcs4(&c, 1);
        // A lost character comes back different from the round trip; a real "?" comes back equal
        // and is not listed.
        if (QStringFromCp1252(Cp1252FromQString(one)) != one && !outside.contains(one))
            outside += one;
    }
    return outside;
}

QString StripMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unexamined, so "A&&B" gives "A&B"; a lone "&" at
        // the end stays.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

namespace {
const QString kModifiedMark = QStringLiteral("[*]");
const QString kDoubledModifiedMark = QStringLiteral("[*][*]");
} // namespace

QString vyx::ToolkitWindowTitle(const QString& title) {
    // Replaced text is not scanned again: "[*][*]" becomes four marks, and ShownWindowTitle makes
    // them two again.
    return QString(title).replace(kModifiedMark, kDoubledModifiedMark);
}

QString vyx::ShownWindowTitle(const QString& toolkitTitle) {
    return QString(toolkitTitle).replace(kDoubledModifiedMark, kModifiedMark);
}

QString vyx::ToolkitToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
