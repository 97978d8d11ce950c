/*
 * Looks up a row's size by its title and measures through the base class only on a miss.
 */
#include "apps/virivaro/title_size_delegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace virivaro {

QSize TitleSizeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyle* const style = option.widget ? option.widget->style() : QApplication::style();
    // This check precedes the lookup because the keys hold neither font nor style.
    if (option.font != m_font || style != m_style) {
        m_sizes.clear();
        m_font = option.font;
        // m_style turns null when its style is destroyed, so a new style at the same address still
        // counts as a change.
        m_style = style;
    }
    const QString title = index.data(Qt::DisplayRole).toString();
    const auto kept = m_sizes.constFind(title);
    if (kept != m_sizes.cend())
        return *kept;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(title, size);
    return size;
}

} // namespace virivaro
