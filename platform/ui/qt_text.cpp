#include "platform/ui/qt_text.h"

QString QStringFromCp1252(const CString& text) {
    const std::string utf8 = Utf8FromCp1252(text.str());
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

CString Cp1252FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp1252FromUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString StripMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}
