#include "platform/ui/message_box_fit.h"

#include "platform/ui/caption_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace {
// The widest a line of text gets before it wraps, as the toolkit lays it out.
constexpr int kLineWidth = 420;
// A break opportunity that shows nothing.
constexpr char16_t kZeroWidthSpace = u'\u200B';
} // namespace

QString vyx::detail::BreakLongWords(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QString out;
    out.reserve(text.size());
    int wordWidth = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == kZeroWidthSpace || c == u'-') {
            out += c;
            wordWidth = 0;
            continue;
        }
        const int advance = metrics.horizontalAdvance(c);
        if (wordWidth > 0 && wordWidth + advance > width) {
            out += QChar(kZeroWidthSpace);
            wordWidth = 0;
        }
        out += c;
        wordWidth += advance;
    }
    return out;
}

void vyx::detail::FitMessageBox(QMessageBox& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        box.setText(BreakLongWords(box.text(), label->font(), kLineWidth));
    // The box sizes itself to its layout's least width: a spacer as wide as
    // the caption needs makes it that wide, within the screen.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int wanted = std::min(CaptionWidth(box.windowTitle()), screenWidth - 16) -
                       margins.left() - margins.right();
    if (wanted > 0)
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}
