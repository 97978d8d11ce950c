/*
 * Puts off reading some of the style's standard icons until they are used. The proxy style answers
 * requests for a fixed set of title bar and extension buttons with an icon whose engine holds only
 * a maker function. The first call that needs a picture, a size or a name runs the maker, and
 * later calls use the icon it left. Requests for other icons go straight to the base style.
 */
#include "platform/ui/deferred_icons.h"

#include "platform/ui/application_styles.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <utility>

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vyx-deferred"); }
    // A copy taken before the first use carries the maker and reads the picture for itself; one
    // taken afterwards has an empty maker and shares the icon already read.
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(m_make);
        copy->m_icon = m_icon;
        return copy;
    }

private:
    // The maker is taken out of the member before it runs, so it runs at most once per engine and
    // what it captured is released straight after. A call that comes back here meanwhile gets the
    // still null icon instead of starting it again.
    const QIcon& Icon() {
        if (m_make)
            m_icon = std::exchange(m_make, nullptr)();
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

bool Deferred(QStyle::StandardPixmap icon) {
    switch (icon) {
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The option belongs to the caller and may be gone when the picture is read, so a request
        // that carries one is answered at once.
        if (option || !Deferred(icon))
            return QProxyStyle::standardIcon(icon, option, widget);
        // The widget only tells the style its direction; it may be gone when
        // the picture is read.
        return vyx::DeferredIcon([style = QPointer<QStyle>(baseStyle()), icon,
                                  asker = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
            return style ? style->standardIcon(icon, nullptr, asker.data()) : QIcon();
        });
    }
};

} // namespace

QIcon vyx::DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

void vyx::detail::DeferStandardIcons() {
    if (!qApp || InApplicationStyles<DeferredIconStyle>())
        return;
    // The proxy draws with a style of the kind the application would use (the
    // one the user or the desktop chose), so everything else looks as before.
    QStyle* base = QStyleFactory::create(vyx::BottomOfStyleChain(QApplication::style())->name());
    // The factory gives null for a style name it does not know; the application then keeps the
    // style it has.
    if (base)
        QApplication::setStyle(new DeferredIconStyle(base));
}
