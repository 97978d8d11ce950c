// Virivaro's start-up yardstick (bench/startup.py): what its first window
// shows, written with plain Qt Widgets. A maximised window split into the
// heading and list of the five books' titles and an empty reading pane.

#include "platform/diagnostics/first_window_stamp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::StampFirstWindowFromEnvironment();
    QWidget window;
    window.setWindowTitle("Books");
    auto* splitter = new QSplitter(&window);
    (new QHBoxLayout(&window))->addWidget(splitter);
    auto* side = new QWidget(splitter);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel("Books On-Line", side));
    auto* list = new QListWidget(side);
    list->addItems({"Kestrawyn Armoury and Equipage", "The Ferathis Menagerie",
                    "The Quellith Grimoire of Spells", "Ostrelan Warden's Decrees",
                    "The Valdricon Player's Codex"});
    sideLayout->addWidget(list);
    splitter->addWidget(side);
    splitter->addWidget(new QTextBrowser(splitter));
    splitter->setStretchFactor(1, 4);
    window.resize(900, 640);
    window.showMaximized();
    return app.exec();
}
