// The start-up benchmark's yardstick (bench/startup.py): the least a Qt
// Widgets program does to show a window, marking its first showing as the
// programs do.

#include "platform/ui/first_window_stamp.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::StampFirstWindowFromEnvironment();
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.resize(640, 480);
    window.show();
    return app.exec();
}
