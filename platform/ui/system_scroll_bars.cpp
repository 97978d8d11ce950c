// Scroll bars drawn as the system draws them: the thumb a raised block in the
// face colour, the track around it checkered in the face and highlight
// colours, the arrows on raised buttons. The toolkit's own look draws the
// thumb lighter than the track, so that a thumb as long as nearly the whole
// track reads as a short dark block at the other end. Only the drawing
// changes: a bar keeps the toolkit's sizes, and the mouse finds its parts where
// it did. The style is installed by vyx::InstallApplicationStyles
// (application_styles.h).

#include "platform/ui/application_styles.h"
#include "platform/ui/gdi.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <memory>

namespace {

// The system's colours for a bar's faces, edges and arrows; a disabled bar
// greys its arrows.
QPalette SystemBarPalette() {
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, vyx::SystemColour(COLOR_BTNFACE));
        palette.setColor(group, QPalette::Window, vyx::SystemColour(COLOR_BTNFACE));
        palette.setColor(group, QPalette::Light, vyx::SystemColour(COLOR_BTNHIGHLIGHT));
        palette.setColor(group, QPalette::Midlight, vyx::SystemColour(COLOR_BTNFACE));
        palette.setColor(group, QPalette::Mid, vyx::SystemColour(COLOR_BTNSHADOW));
        palette.setColor(group, QPalette::Dark, vyx::SystemColour(COLOR_BTNSHADOW));
        palette.setColor(group, QPalette::Shadow, vyx::SystemColour(COLOR_WINDOWTEXT));
        palette.setColor(group, QPalette::ButtonText, vyx::SystemColour(COLOR_BTNTEXT));
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, vyx::SystemColour(COLOR_GRAYTEXT));
    return palette;
}

class SystemBarStyle : public QProxyStyle {
public:
    explicit SystemBarStyle(QStyle* base)
        : QProxyStyle(base), m_pieces(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !m_pieces)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Each part where this style's geometry puts it, drawn by the
        // system-like style's own piece.
        static constexpr struct {
            SubControl part;
            ControlElement piece;
        } kParts[] = {{SC_ScrollBarSubPage, CE_ScrollBarSubPage},
                      {SC_ScrollBarAddPage, CE_ScrollBarAddPage},
                      {SC_ScrollBarSubLine, CE_ScrollBarSubLine},
                      {SC_ScrollBarAddLine, CE_ScrollBarAddLine},
                      {SC_ScrollBarSlider, CE_ScrollBarSlider}};
        QStyleOptionSlider piece = *bar;
        piece.palette = SystemBarPalette();
        for (const auto& [part, element] : kParts) {
            if (!(bar->subControls & part))
                continue;
            piece.rect = subControlRect(CC_ScrollBar, bar, part, widget);
            if (!piece.rect.isValid())
                continue;
            piece.state = bar->state;
            if (!(bar->activeSubControls & part))
                piece.state &= ~(State_Sunken | State_MouseOver);
            // A bar with nothing to scroll shows no thumb and grey arrows.
            if (bar->minimum == bar->maximum) {
                if (part == SC_ScrollBarSlider)
                    continue;
                piece.state &= ~State_Enabled;
            }
            m_pieces->drawControl(element, &piece, painter, widget);
        }
    }

private:
    std::unique_ptr<QStyle> m_pieces;
};

} // namespace

void vyx::detail::DrawScrollBarsAsTheSystem() {
    if (!qApp || InApplicationStyles<SystemBarStyle>())
        return;
    // The proxy takes the application's style as its own: a later setStyle
    // would delete it with the proxy.
    QApplication::setStyle(new SystemBarStyle(QApplication::style()));
}
