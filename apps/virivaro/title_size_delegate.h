#pragma once
// The book list's delegate: its rows are plain titles, and the list asks a
// row's size more than once as it is laid out and shown, each time shaping
// the title's text again. The delegate keeps the size measured for each
// title, so a title is measured once; a changed title is another title and
// is measured anew, and the sizes kept are dropped when the list's font or
// style changes.

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

class QStyle;

namespace virivaro {

class TitleSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QHash<QString, QSize> m_sizes; // by title, in m_font and m_style
    mutable QFont m_font;
    mutable QPointer<QStyle> m_style;
};

} // namespace virivaro
