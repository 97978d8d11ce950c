// Beastglass's start-up yardstick (bench/startup.py): what its first window
// shows, written with plain Qt Widgets. A maximised window
// with a File menu over a scrolled white sheet: its heading, a frame, the
// monster's name and 21 lines of labels and values, in the sheet's three
// faces and sizes (a serif face bold at 16 and 13 pixels, regular at 27),
// the long values wrapped; the sheet is laid out before the window shows,
// since its height sets the scroll range. The texts are the sample
// monster's that startup.py opens in Beastglass.

#include "platform/diagnostics/first_window_stamp.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

#include <utility>
#include <vector>

namespace {

QFont SheetFont(int pixels, bool bold) {
    QFont font("Liberation Serif");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class Sheet : public QWidget {
public:
    Sheet() {
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
        // The empty label keeps a blank line, as the sheet does after the terrain.
        m_lines = {
            {"Climate/Terrain:", "Temperate Low Mountains, Sub-Tropical Rough / Hill"},
            {"", ""},
            {"Frequency:", "Uncommon (20%)"},
            {"Organization:", "Solitary"},
            {"ActivityCycle:", "Day"},
            {"Diet:", "Carnivores"},
            {"Intelligence:", "1        Animal intelligence"},
            {"Treasure:", "1xC, 3xQ"},
            {"Alignment:", "True Neutral"},
            {"No.Appearing:", "Fewest:1  Greatest:3"},
            {"Armor Class:", "6"},
            {"Movement:", "On Land:9  Swimming:6"},
            {"Hit Dice:", "1  (+)1"},
            {"THAC0:", "19"},
            {"# of Attacks:", "1"},
            {"Damage/Attack:",
             "It bites once and scurries off; its hot skin scorches anything that grabs it."},
            {"Size:", "Tiny"},
            {"Morale:", "Low:7  High:8"},
            {"XP:", "35"},
            {"Appearance:",
             "A newt the length of a forearm whose skin glows like a banked coal when it is "
             "angry."},
            {"Habitat:", "Cinder newts bask on warm scree below hot springs."},
            {"Ecology:",
             "Alchemists pay well for their shed skins, which keep a faint warmth for a season."}};
        // Laid out once, before the window shows: the sheet's height sets the scroll range.
        const QFontMetrics metrics(m_body);
        int y = kFirstLine;
        for (const auto& [label, value] : m_lines) {
            const QRect place(kValueLeft, y, kValueWidth, 1000);
            const int height = value.isEmpty()
                                   ? metrics.height()
                                   : metrics.boundingRect(place, Qt::TextWordWrap, value).height();
            m_places.push_back(place.adjusted(0, 0, 0, height - place.height()));
            y += height;
        }
        m_frameBottom = y + 20;
        setMinimumSize(1000, m_frameBottom + 300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(m_heading);
        painter.drawText(QRect(0, 18, 768, 22), Qt::AlignHCenter | Qt::AlignTop, "Monster Sheet");
        painter.drawRect(67, 41, 643, m_frameBottom - 41);
        painter.setFont(m_name);
        painter.setPen(Qt::blue);
        painter.drawText(96, 80, "Cinder Newt");
        painter.setPen(Qt::black);
        painter.setFont(m_body);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            painter.drawText(QPoint(kLabelLeft, m_places[i].top() + 12), m_lines[i].first);
            painter.drawText(m_places[i], Qt::TextWordWrap, m_lines[i].second);
        }
    }

private:
    static constexpr int kLabelLeft = 96;
    static constexpr int kValueLeft = 240;
    static constexpr int kValueWidth = 440;
    static constexpr int kFirstLine = 118;
    QFont m_heading = SheetFont(16, true);
    QFont m_name = SheetFont(27, false);
    QFont m_body = SheetFont(13, true);
    std::vector<std::pair<QString, QString>> m_lines;
    std::vector<QRect> m_places;
    int m_frameBottom = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::StampFirstWindowFromEnvironment();
    QMainWindow window;
    window.setWindowTitle("Cinder Newt");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Print...\tCtrl+P");
    file->addAction("Print Pre&view");
    file->addAction("P&rint Setup...");
    file->addSeparator();
    file->addAction("E&xit");
    auto* scrolled = new QScrollArea;
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(new Sheet);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.setCentralWidget(scrolled);
    window.resize(QGuiApplication::primaryScreen()->availableSize());
    window.showMaximized();
    return app.exec();
}
