// The start-up benchmark's yardsticks (bench/startup.py): the least a Qt
// Widgets program does to show a window, marking its first showing as the
// programs do. With "--text" the window shows a line of text, so the font
// system starts too, as it does for every program's first window.

#include "platform/ui/first_window_stamp.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::StampFirstWindowFromEnvironment();
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.resize(640, 480);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QVBoxLayout(&window))->addWidget(new QLabel("A line of text"));
    window.show();
    return app.exec();
}
