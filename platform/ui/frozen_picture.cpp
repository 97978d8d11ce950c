#include "platform/ui/frozen_picture.h"

#include "platform/ui/wnd.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// The picture, shown over the window's place. It is no window of the
// program's: the layer's searches for controls pass it by.
class Cover : public QWidget {
public:
    Cover(QWidget* parent, QPixmap picture) : QWidget(parent), m_picture(std::move(picture)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

vyx::FrozenPicture::FrozenPicture(CWnd* window) {
    QWidget* widget = window ? window->GetSafeHwnd() : nullptr;
    if (!widget || !widget->isVisible())
        return;
    // A child is covered in its parent, so that it may be hidden, with what
    // the parent shows there (the parent's own picture where the child
    // leaves parts unpainted); a top-level window within itself.
    QWidget* parent = widget->isWindow() ? widget : widget->parentWidget();
    const QRect place = widget->isWindow() ? widget->rect() : widget->geometry();
    QPixmap picture = parent->grab(place);
    m_cover = new Cover(parent, std::move(picture));
    m_cover->setGeometry(place);
    m_cover->show();
    m_cover->raise();
}

vyx::FrozenPicture::~FrozenPicture() {
    delete m_cover.data();
}
