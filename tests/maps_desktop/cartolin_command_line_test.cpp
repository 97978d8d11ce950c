// Cartolin started with a map on its command line whose custom tile is
// missing, on a desktop with the toolkit's own message boxes, answered as a
// user answers them (Cancel where there is one): one box for the missing
// file, none while the map is painted, and the map shown with its cells.

#include "tests/maps/cartolin_view_fixture.h"
#include "tests/maps/missing_tile_map.h"
#include "tests/platform_desktop/desktop_session.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using namespace desktoptest;

// Answers every message box once the window manager shows it: Cancel where
// the box has one, else its only button; keeps the texts (as standard
// strings, which a failing test prints as text).
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && event->type() == QEvent::Show)
            QTimer::singleShot(0, box, [this, box] { Answer(box); });
        return false;
    }
    std::vector<std::string> texts;

private:
    void Answer(QMessageBox* box) {
        QPointer<QMessageBox> alive(box);
        WaitUntil([alive] { return !alive || WmState(alive) == kNormalState; });
        if (!alive)
            return;
        texts.push_back(box->text().toStdString());
        QAbstractButton* answer = box->buttons().value(0);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Cancel")
                answer = button;
        if (answer)
            answer->click();
    }
};

class CartolinCommandLine : public maptest::CartolinView {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartDesktop());
        maptest::CartolinView::SetUp();
    }
};

TEST_F(CartolinCommandLine, AMapMissingItsCustomTileOpensWithOneBox) {
    const std::filesystem::path map =
        maptest::WriteMapMissingItsCustomTile(install / "Map" / "Saved");
    BoxAnswerer answerer;
    app.m_args = {map.string().c_str()};
    ASSERT_TRUE(app.InitInstance());
    frame = dynamic_cast<cartolin::CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    QWidget* window = frame->GetSafeHwnd();
    ASSERT_TRUE(WaitUntil([window] { return WmState(window) == kNormalState; }));
    // Whatever a paint might have put off comes now.
    WaitUntil([] { return false; }, 1000);
    EXPECT_EQ(answerer.texts, std::vector<std::string>{"lost.BMP not found."});
    view = ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_bBitmapReady) << "the map was painted";
    const CPoint lost = CCartolinDoc::CellRect(1).CenterPoint();
    const CPoint kept = CCartolinDoc::CellRect(4).CenterPoint();
    EXPECT_EQ(view->m_bmpMem.m_image.pixel(lost.x, lost.y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(view->m_bmpMem.m_image.pixel(kept.x, kept.y) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
