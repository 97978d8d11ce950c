// Cartolin's start-up yardstick (bench/startup.py): what its first window
// shows, written with plain Qt Widgets. A 640 x 480 window shown
// maximised, with the menu bar of seven menus; the bar of the level, grid
// and section boxes with its two buttons; the tools bar (16 buttons), the
// tile bar (51 buttons in rows of five, the pen widths under them) and the
// colour bar (12 buttons); the status bar with its three indicators; and a
// maximised document window over a scrolled area of 50-pixel tiles (the
// picture file given) with their grid. The bars' pictures are made in
// memory, as the program's are compiled into it.
//
//   cartolin_yardstick TILE.BMP

#include "platform/diagnostics/first_window_stamp.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

namespace {

constexpr int kCell = 50;
constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kMargin = 20;
const QSize kMapSize(1024, 1080);

// A strip of `count` pictures of 16 x 15 pixels, each of its own colours.
std::vector<QIcon> Pictures(int count, int seed) {
    QImage strip(16 * count, 15, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            const int i = x / 16 + seed;
            line[x] = (x % 16 + y) % 5 ? qRgb(40 * i % 256, 90 + 13 * i % 160, 200 - 7 * i % 200)
                                       : qRgb(192, 192, 192);
        }
    }
    std::vector<QIcon> icons;
    for (int i = 0; i < count; ++i)
        icons.emplace_back(QPixmap::fromImage(strip.copy(16 * i, 0, 16, 15)));
    return icons;
}

void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(title);
    for (const char* item : items) {
        if (item)
            menu->addAction(item);
        else
            menu->addSeparator();
    }
}

QComboBox* Box(int width, const QStringList& entries, int selected) {
    auto* box = new QComboBox;
    box->setFixedWidth(width);
    box->addItems(entries);
    box->setCurrentIndex(selected);
    return box;
}

// The map: a scrolled section of tiles with their grid, drawn from the picture,
// converted once to the screen's form as the program keeps its cell pictures.
class MapView : public QAbstractScrollArea {
public:
    explicit MapView(const QString& tile)
        : m_tile(QImage(tile).convertToFormat(QImage::Format_RGB32)) {
        viewport()->setAutoFillBackground(true);
        viewport()->setPalette(QPalette(Qt::white));
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        horizontalScrollBar()->setRange(0, kMapSize.width() - viewport()->width());
        verticalScrollBar()->setRange(0, kMapSize.height() - viewport()->height());
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setPageStep(viewport()->height());
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        const QRect shown =
            event->rect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const QRect cell(kMargin + column * kCell, kMargin + row * kCell, kCell, kCell);
                if (cell.intersects(shown))
                    painter.drawImage(cell.topLeft(), m_tile);
            }
        for (int column = 0; column <= kColumns; ++column)
            painter.drawLine(kMargin + column * kCell, kMargin, kMargin + column * kCell,
                             kMargin + kRows * kCell);
        for (int row = 0; row <= kRows; ++row)
            painter.drawLine(kMargin, kMargin + row * kCell, kMargin + kColumns * kCell,
                             kMargin + row * kCell);
    }

private:
    QImage m_tile;
};

// The pen widths under the tile bar's buttons.
class PenWidths : public QWidget {
public:
    PenWidths() { setFixedSize(48, 64); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawLine(4, 6, 44, 6);
        for (int width = 1; width <= 5; ++width)
            painter.fillRect(4, 6 + 10 * width, 40, width, Qt::black);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::StampFirstWindowFromEnvironment();
    // The menu bar belongs to the frame, the bars to a main window inside
    // it: a maximised document window keeps its own title bar, as the
    // program's does, instead of moving its buttons into the menu bar.
    QWidget frame;
    frame.setWindowTitle("Cartolin");
    auto* frameLayout = new QVBoxLayout(&frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar;
    frameLayout->setMenuBar(menus);
    auto* inside = new QMainWindow;
    frameLayout->addWidget(inside);
    QMainWindow& window = *inside;
    window.setIconSize(QSize(16, 15));
    AddMenu(menus, "&File",
            {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", nullptr,
             "&Print...\tCtrl+P", "Print &Entire Map", "Print Pre&view", nullptr, "Recent File",
             nullptr, "E&xit"});
    AddMenu(menus, "&Edit", {"&Undo\tCtrl+Z", "&Copy Map To Clipboard\tCtrl+C"});
    AddMenu(menus, "&View", {"&Map Tools", "&Tile Bar", "&Status Bar", nullptr, "3D Map"});
    AddMenu(menus, "&Map Tools",
            {"&Auto Fill...", "&Ellipse", "E&raser", "&Filled Polygon", "&Line", "Map &Info",
             "&Pen", "&Text", "&Zoom"});
    AddMenu(menus, "E&ncounter", {"&Add Encounter..."});
    AddMenu(menus, "&Window", {"&Cascade", "&Tile", "&Arrange Icons"});
    AddMenu(menus, "&Help", {"&About Cartolin..."});

    QToolBar* boxes = window.addToolBar("Boxes");
    boxes->addWidget(Box(150, {"State wide view", "City view", "Building view"}, 0));
    boxes->addAction("Custom...");
    boxes->addWidget(Box(125, {"Square Grid", "Hex Grid", "No Grid"}, 0));
    boxes->addWidget(Box(125,
                         {"Northwest", "North", "Northeast", "West", "Center", "East", "Southwest",
                          "South", "Southeast"},
                         4));
    boxes->addAction("Help");

    auto* tools = new QToolBar("Cartolin Tools");
    tools->layout()->setSpacing(0);
    const std::vector<QIcon> toolPictures = Pictures(16, 0);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 11)
            tools->addSeparator();
        tools->addAction(toolPictures[static_cast<std::size_t>(i)], "");
    }
    window.addToolBar(Qt::LeftToolBarArea, tools);
    window.addToolBarBreak(Qt::LeftToolBarArea);

    auto* tiles = new QToolBar("Map Symbols");
    auto* tileButtons = new QWidget;
    auto* grid = new QGridLayout(tileButtons);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::vector<QIcon> tilePictures = Pictures(51, 16);
    for (int i = 0; i < 51; ++i) {
        auto* button = new QToolButton;
        button->setIcon(tilePictures[static_cast<std::size_t>(i)]);
        button->setAutoRaise(true);
        grid->addWidget(button, i / 5, i % 5);
    }
    grid->addWidget(new PenWidths, 11, 1, 1, 3);
    tiles->addWidget(tileButtons);
    window.addToolBar(Qt::LeftToolBarArea, tiles);

    auto* colours = new QToolBar("Colors");
    const std::vector<QIcon> colourPictures = Pictures(12, 67);
    for (const QIcon& picture : colourPictures)
        colours->addAction(picture, "");
    window.addToolBar(Qt::BottomToolBarArea, colours);

    window.statusBar()->showMessage("Ready");
    for (int i = 0; i < 3; ++i) {
        auto* indicator = new QLabel;
        indicator->setFixedWidth(44);
        window.statusBar()->addPermanentWidget(indicator);
    }

    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    QMdiSubWindow* map =
        area->addSubWindow(new MapView(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    map->setWindowTitle("Untitled1");
    map->showMaximized();

    frame.resize(640, 480);
    frame.showMaximized();
    return app.exec();
}
