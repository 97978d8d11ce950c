#pragma once
// A value the layer keeps on a top-level widget that may be the toolkit's
// own (its dialogs, the media library's movie window), where no window
// object holds it: a named property of the widget, read and written with
// its one type through one object, so that its name is written once.

#include <QVariant>
#include <QWidget>

namespace vyx {

template <class T> class WidgetProperty {
public:
    explicit constexpr WidgetProperty(const char* name) : m_name(name) {}
    // The value, or `T()` when the widget has none.
    T Of(const QWidget* widget) const { return widget->property(m_name).template value<T>(); }
    bool IsOn(const QWidget* widget) const { return widget->property(m_name).isValid(); }
    void Set(QWidget* widget, const T& value) const {
        widget->setProperty(m_name, QVariant::fromValue(value));
    }
    void Clear(QWidget* widget) const { widget->setProperty(m_name, QVariant()); }

private:
    const char* m_name;
};

} // namespace vyx
