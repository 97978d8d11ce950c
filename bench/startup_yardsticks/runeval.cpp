// Runeval's start-up yardstick (bench/startup.py): what its first window
// shows, written with plain Qt Widgets. The title picture, read from the
// file given, stretched over a frameless window as large as the screen.
//
//   runeval_yardstick TITLE.BMP

#include "platform/diagnostics/first_window_stamp.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const QString& path) : m_picture(path) {
        setWindowFlags(Qt::FramelessWindowHint);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::StampFirstWindowFromEnvironment();
    PictureWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}
