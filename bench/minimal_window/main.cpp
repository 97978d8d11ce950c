// The start-up benchmark's yardsticks (bench/startup.py): the least a Qt
// Widgets program does to show a window, marking its first paint as the
// programs do. With "--text" the window shows a line of text, so the font
// system starts too, as it does for every program's first window. With
// "--picture FILE" it is a frameless window as large as the screen showing
// the picture stretched over it, as Runeval's title window does.

#include "platform/diagnostics/first_window_stamp.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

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
    if (argc > 2 && std::strcmp(argv[1], "--picture") == 0) {
        PictureWindow window(QString::fromLocal8Bit(argv[2]));
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.show();
        return app.exec();
    }
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.resize(640, 480);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QVBoxLayout(&window))->addWidget(new QLabel("A line of text"));
    window.show();
    return app.exec();
}
