// The editing view's tools driven as a user drives them: presses, moves and
// releases delivered to the shown view, with the window painted between the
// moves as a desktop paints it; the strokes land in the document, in the
// off-screen picture and on the screen.

#include "cartolin_view_fixture.h"

#include "maps/map_objects.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "platform/testing/scripted_font_dialogs.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/print.h"
#include "platform/ui/window_painting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegion>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CartolinTools : public maptest::CartolinView {
protected:
    // A drag through client points; the window paints after every move.
    void DragPainted(const std::vector<CPoint>& points) {
        vyx::test::Press(view, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            vyx::test::Move(view, points[i]);
            vyx::test::Grab(view);
        }
        vyx::test::Release(view, points.back());
    }
    // A click as the desktop gives it, after whatever the window system
    // still had to deliver (the activation that follows a closed dialog).
    void ClickShown(CPoint point) {
        QCoreApplication::processEvents();
        vyx::test::Click(view, point);
    }
    // A dialog's answer given once the desktop has activated it, as a modal
    // loop lets it.
    static vyx::test::ModalScript::Action Shown(vyx::test::ModalScript::Action answer) {
        return [answer](CDialog& dialog) {
            QCoreApplication::processEvents();
            answer(dialog);
        };
    }
    CMapObject* Last() const { return static_cast<CMapObject*>(doc->m_pCurList->GetTail()); }
    // Pixels of the picture changed since `before`, and how many of them no
    // paint will show: outside what the view has invalidated (no scrolling).
    struct Changes {
        int changed = 0;
        int unshown = 0;
    };
    Changes ChangesSince(const QImage& before) const {
        const QImage after = Picture();
        const QRegion invalid = vyx::detail::PaintingOf(view->GetSafeHwnd())->Invalid();
        Changes changes;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ++changes.changed;
                    changes.unshown += invalid.contains(QPoint(x, y)) ? 0 : 1;
                }
        return changes;
    }
    static QRgb Colour(const QImage& image, CPoint p) { return image.pixel(p.x, p.y) & 0xFFFFFF; }
};

// Every tool that draws while the mouse moves, by the command that picks it.
TEST_F(CartolinTools, EveryDraggingToolKeepsItsStroke) {
    Start();
    // As large as a maximised frame on a desktop: every tool's place in
    // sight beside the bars.
    frame->MoveWindow(0, 0, 1024, 768);
    struct Case {
        const char* tool;
        void (*pick)(CCartolinView&);
        int type;    // of the object the drag leaves last in the list
        QRgb colour; // on the stroke, in the picture and on the screen (0x1000000: any change)
        bool points; // the object keeps the drag's points
    };
    constexpr QRgb kAnyChange = 0x1000000;
    const Case cases[] = {
        {"pencil", [](CCartolinView& v) { v.OnPen(); }, kTypeStroke, 0x000000, true},
        {"eraser", [](CCartolinView& v) { v.OnEraser(); }, kTypeStroke, 0xFFFFFF, true},
        {"polygon", [](CCartolinView& v) { v.OnFilledPolygon(); }, kTypePolygon, 0x000000, true},
        {"river stroke",
         [](CCartolinView& v) {
             v.OnPen();
             v.m_nCursor = 254;
         },
         kTypeStroke, 0x0000FF, true},
        {"road stroke",
         [](CCartolinView& v) {
             v.OnPen();
             v.m_nCursor = 252;
         },
         kTypeStroke, 0xFFFFFF, true},
        {"line", [](CCartolinView& v) { v.OnLine(); }, kTypeLine, 0x000000, false},
        {"ellipse", [](CCartolinView& v) { v.OnEllipse(); }, kTypeEllipse, kAnyChange, false},
        {"river piece", [](CCartolinView& v) { v.OnTileCommand(32955); }, kTypeRiverPiece,
         kAnyChange, false},
        {"road piece", [](CCartolinView& v) { v.OnTileCommand(32957); }, kTypeRoadPiece, kAnyChange,
         false},
    };
    int place = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Each tool in a place of its own, over the steppe, all in sight.
        const int x = 30 + 200 * (place % 3), y = 40 + 130 * (place / 3);
        ++place;
        const std::vector<CPoint> drag = {CPoint(x, y), CPoint(x + 40, y + 10),
                                          CPoint(x + 90, y + 40), CPoint(x + 140, y + 60)};
        c.pick(*view);
        const QImage before = Picture();
        const int count = doc->m_pCurList->GetCount();
        DragPainted(drag);
        ASSERT_GT(doc->m_pCurList->GetCount(), count);
        EXPECT_EQ(Last()->m_nType, c.type);
        if (c.points) {
            // The release point closes the stroke.
            EXPECT_EQ(static_cast<CStroke*>(Last())->m_pointArray.size(), drag.size() + 1);
        }
        const QImage after = Picture();
        const QImage shown = vyx::test::Grab(view).convertToFormat(QImage::Format_RGB32);
        // The middle of the drag's first segment (the line's and the ellipse's
        // too), or, for pieces, the press point.
        const bool piece = c.type == kTypeRiverPiece || c.type == kTypeRoadPiece;
        const CPoint probe = piece                 ? CPoint(x + 5, y + 5)
                             : c.type == kTypeLine ? CPoint(x + 70, y + 30)
                                                   : CPoint(x + 20, y + 5);
        if (c.colour == kAnyChange) {
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(Colour(after, probe), c.colour);
            EXPECT_EQ(Colour(shown, probe), c.colour);
        }
        // The window shows the picture (left of and above its scroll bars).
        EXPECT_EQ(shown.copy(0, 0, 600, 400), after.copy(0, 0, 600, 400));
    }
}

// The Text, Add Encounter and Custom... commands pick their tool after their
// dialogs, when the view has had the focus back; the next click places.
TEST_F(CartolinTools, PlacingToolsPlaceAfterTheirDialogs) {
    maptest::Bytes record;
    record.str("Drowned Ferryman").u32(3);
    maptest::WriteAll(install / "Enc" / "Saved" / "12345678.dat", record.data);
    maptest::WriteAll(
        install / "Map" / "CusIcons" / "Tower.bmp",
        vyx::BmpFileFromPackedDib(vyx::PackedDibFromIndices(50, 50, std::vector<BYTE>(2500, 40))));
    Start();
    view->SetFocus();
    QCoreApplication::processEvents();
    auto previousFonts = vyx::SetFontDialogs(vyx::ScriptedFontDialogs(IDOK, nullptr));
    vyx::test::ModalScript script;
    ScriptedFileDialogs files;
    auto chooseEncounter = [](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(3048));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(3048, LBN_SELCHANGE), 0);
        vyx::test::ClickButton(&d, IDOK);
    };

    script.Expect(150, Shown([](CDialog& d) {
                      vyx::test::SetText(&d, 1010, "Ford");
                      vyx::test::ClickButton(&d, IDOK);
                  }));
    frame->SendMessage(WM_COMMAND, 32788, 0);
    ClickShown(CPoint(100, 100));
    ASSERT_EQ(Last()->m_nType, kTypeText);
    EXPECT_EQ(static_cast<CMapText*>(Last())->m_strText, "Ford");

    for (const char* code : {"A", "B"}) {
        script.Expect(458, Shown(chooseEncounter));
        frame->SendMessage(WM_COMMAND, 33007, 0);
        ClickShown(CPoint(200, 150 + 40 * (code[0] - 'A')));
        ASSERT_EQ(Last()->m_nType, kTypeEncounter) << code;
        EXPECT_EQ(static_cast<CMapEncounter*>(Last())->m_strText, code);
        EXPECT_EQ(static_cast<CMapEncounter*>(Last())->m_strEncounter, "Drowned Ferryman");
    }

    files.Choose((install / "Map" / "CusIcons" / "Tower.bmp").string().c_str());
    script.Expect(451, Shown([](CDialog& d) { vyx::test::ClickButton(&d, IDOK); }));
    frame->SendMessage(WM_COMMAND, 32827, 0);
    const CRect cell = CCartolinDoc::CellRect(45);
    ClickShown(cell.CenterPoint());
    ASSERT_EQ(Last()->m_nType, kTypeTile);
    EXPECT_EQ(static_cast<CPic*>(Last())->m_strFile, "Tower.bmp");
    EXPECT_EQ(static_cast<CPic*>(Last())->m_bCustom, 1);

    // Cancelled, a dialog leaves the arrow tool the focus gave.
    script.Expect(150, Shown([](CDialog& d) { vyx::test::ClickButton(&d, IDCANCEL); }));
    frame->SendMessage(WM_COMMAND, 32788, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->m_nTool, CCartolinView::kArrow);
    EXPECT_TRUE(script.Problems().empty());
    vyx::SetFontDialogs(previousFonts);

    // Saved and opened again, the labels go on from C.
    const std::filesystem::path saved = install / "Map" / "Saved" / "placed.map";
    ASSERT_TRUE(doc->OnSaveDocument(saved.string().c_str()));
    doc->SetModifiedFlag(FALSE);
    app.OpenDocumentFile(saved.string().c_str());
    view = ActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CCartolinView::LabelCode(view->m_nNextLabel), "C");
}

// A hot spot's map browsed in a folder of any name is kept whole by the text
// dialog's OK and opened by a click of the arrow on the text.
TEST_F(CartolinTools, AHotSpotToAMapInAFolderOfAnyNameIsFollowed) {
    Start();
    view->SetFocus();
    QCoreApplication::processEvents();
    auto previousFonts = vyx::SetFontDialogs(vyx::ScriptedFontDialogs(IDOK, nullptr));
    int row = 0;
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        const CPoint at(100, 40 + 50 * row++); // each text on its own
        std::filesystem::create_directories(temp / name);
        const std::filesystem::path target = temp / name / (name + ".map");
        std::filesystem::copy_file(
            maptest::kSample / "Install" / "Map" / "Saved" / "Saltmere Keep.map", target);
        ScriptedFileDialogs files;
        files.Choose(vyx::ProgramPath(target));
        ScriptedMessageBoxes boxes;
        vyx::test::ModalScript script;
        script.Expect(150, Shown([](CDialog& d) {
                          vyx::test::SetText(&d, 1010, "Ford");
                          vyx::test::ClickButton(&d, 1015);
                          vyx::test::ClickButton(&d, 1016);
                          vyx::test::ClickButton(&d, IDOK);
                      }));
        frame->SendMessage(WM_COMMAND, 32788, 0);
        ClickShown(at);
        EXPECT_TRUE(script.Problems().empty());
        ASSERT_EQ(Last()->m_nType, kTypeText);
        const auto* text = static_cast<CMapText*>(Last());
        EXPECT_EQ(text->m_strLink, vyx::ProgramPath(target));
        frame->SendMessage(WM_COMMAND, 33016, 0);
        ClickShown(text->m_rect.CenterPoint());
        CCartolinView* opened = ActiveView();
        ASSERT_NE(opened, view);
        EXPECT_TRUE(vyx::SameFile(opened->GetDocument()->GetPathName(), vyx::ProgramPath(target)));
        opened->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(ActiveView(), view);
    }
    vyx::SetFontDialogs(previousFonts);
}

// A menu opened and left with Escape changes no tool. The user's Pencil,
// chosen before the menu or after it, draws with the press that gives the
// view the keys back, whether the menu bar kept them (one Escape) or
// handed them back (a second Escape).
TEST_F(CartolinTools, AToolSurvivesAMenuClosedWithEscape) {
    Start();
    view->SetFocus();
    QCoreApplication::processEvents();
    QMenuBar* bar = frame->GetSafeHwnd()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    auto send = [](QWidget* to, QEvent& event) { QApplication::sendEvent(to, &event); };
    auto openMapTools = [&] {
        for (QAction* action : bar->actions())
            if (action->text() == "&Map Tools") {
                const QPoint p = bar->actionGeometry(action).center();
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(p),
                                  QPointF(bar->mapToGlobal(p)), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                send(bar, press);
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p),
                                    QPointF(bar->mapToGlobal(p)), Qt::LeftButton, Qt::NoButton,
                                    Qt::NoModifier);
                send(bar, release);
            }
        return QApplication::activePopupWidget();
    };
    auto escape = [&](QWidget* to) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        send(to, key);
    };
    auto clickPencil = [&] {
        CRect button;
        frame->m_wndToolBar.GetItemRect(frame->m_wndToolBar.CommandToIndex(32831), &button);
        vyx::test::Click(&frame->m_wndToolBar, button.CenterPoint());
    };
    struct Case {
        const char* how;
        bool pencilFirst;
        int escapes;
    };
    for (const Case& c :
         {Case{"pencil after one Escape", false, 1}, Case{"pencil after two Escapes", false, 2},
          Case{"pencil before the menu, one Escape", true, 1},
          Case{"pencil before the menu, two Escapes", true, 2}}) {
        SCOPED_TRACE(c.how);
        view->OnArrow();
        if (c.pencilFirst)
            clickPencil();
        QWidget* menu = openMapTools();
        ASSERT_NE(menu, nullptr);
        escape(menu);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        if (c.escapes == 2)
            escape(QApplication::focusWidget());
        if (!c.pencilFirst)
            clickPencil();
        const int count = doc->m_pCurList->GetCount();
        DragPainted({CPoint(100, 120), CPoint(160, 130), CPoint(220, 150)});
        EXPECT_EQ(view->m_nTool, 4);
        ASSERT_EQ(doc->m_pCurList->GetCount(), count + 1);
        EXPECT_EQ(Last()->m_nType, kTypeStroke);
    }
}

// Undo leaves the screen as the map is: a castle placed between a pencil
// stroke and a wide line, then the line, taken back one after the other. The
// picture equals a full render of what the map holds, and every pixel that
// changed is invalid, so the next paint shows it.
TEST_F(CartolinTools, UndoLeavesTheScreenAsTheMapIs) {
    Start();
    view->SetFocus();
    QCoreApplication::processEvents();
    view->OnPen();
    DragPainted({CPoint(40, 150), CPoint(200, 150), CPoint(500, 150)}); // across row 2
    view->OnLine();
    doc->m_nPenWidth = 12; // half of it lies outside the line's two points
    DragPainted({CPoint(40, 245), CPoint(200, 245), CPoint(500, 245)}); // across row 4
    view->OnTileCommand(32926);                                         // castle, row 3
    ClickShown(CCartolinDoc::CellRect(3 * 15 + 5).CenterPoint());
    ASSERT_EQ(Last()->m_nType, kTypeTile);
    ASSERT_EQ(static_cast<CPic*>(Last())->m_strFile, "castle.BMP");
    vyx::test::Grab(view);
    for (const char* undone : {"castle", "line"}) {
        SCOPED_TRACE(undone);
        const QImage before = Picture();
        frame->SendMessage(WM_COMMAND, 57643, 0);
        const QImage after = Picture();
        const Changes changes = ChangesSince(before);
        EXPECT_GT(changes.changed, 0);
        EXPECT_EQ(changes.unshown, 0);
        view->RenderSection();
        EXPECT_EQ(ChangesSince(after).changed, 0); // a full render changes nothing more
        vyx::test::Grab(view);
    }
}

// A new encounter label in a large font is shown whole by the next paint.
TEST_F(CartolinTools, ALargeLabelIsShownWhole) {
    Start();
    view->m_strEncounter = "Drowned Ferryman";
    view->m_nFontSize = 60;
    view->m_ptLastMouse = CPoint(200, 200);
    vyx::test::Grab(view);
    const QImage before = Picture();
    view->PlaceEncounter(200, 200);
    ASSERT_EQ(Last()->m_nType, kTypeEncounter);
    ASSERT_GT(static_cast<CMapEncounter*>(Last())->m_rect.Height(), 40);
    const Changes changes = ChangesSince(before);
    EXPECT_GT(changes.changed, 0);
    EXPECT_EQ(changes.unshown, 0);
}

// The square between the two scroll bars shows the face colour, not the
// map under it, and a press there draws nothing.
TEST_F(CartolinTools, TheSquareBetweenTheScrollBarsIsFace) {
    Start();
    view->SetFocus();
    QCoreApplication::processEvents();
    view->MoveWindow(CRect(0, 0, 500, 400));
    QScrollBar* across = nullptr;
    QScrollBar* down = nullptr;
    for (QScrollBar* bar : view->GetSafeHwnd()->findChildren<QScrollBar*>())
        (bar->orientation() == Qt::Horizontal ? across : down) = bar;
    ASSERT_TRUE(across && down && across->isVisible() && down->isVisible());
    const QRect corner(down->x(), across->y(), down->width(), across->height());
    ASSERT_FALSE(corner.isEmpty());
    const QImage shown = vyx::test::Grab(view).convertToFormat(QImage::Format_RGB32);
    const QRgb face = GetSysColor(COLOR_BTNFACE);
    const QRgb faceShown = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
    int other = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            other += shown.pixel(x, y) == faceShown ? 0 : 1;
    EXPECT_EQ(other, 0);
    view->OnPen();
    const int count = doc->m_pCurList->GetCount();
    vyx::test::Drag(view, CPoint(corner.center().x(), corner.center().y()),
                    CPoint(corner.left() - 60, corner.top() - 60));
    EXPECT_EQ(doc->m_pCurList->GetCount(), count);
}

// Save As starts among the saved maps for a new map, and beside the map
// for one that has a file.
TEST_F(CartolinTools, SaveAsStartsInTheMapsFolder) {
    Start();
    const CString saved = vyx::ProgramPath(install) + "\\Map\\Saved";
    ScriptedFileDialogs files;
    const std::filesystem::path elsewhere = temp / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    files.Choose(vyx::ProgramPath(elsewhere / "first.map"));
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
    files.Choose(vyx::ProgramPath(elsewhere / "second.map"));
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
    ASSERT_EQ(files.Requests().size(), 2u);
    EXPECT_EQ(files.Requests()[0].initialFolder, saved);
    EXPECT_EQ(files.Requests()[1].initialFolder, vyx::ProgramPath(elsewhere));
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "second.map"));
}

// Save As under a name that differs from another map's only in letter case
// makes a map of its own: the other map keeps what it held.
TEST_F(CartolinTools, SaveAsBesideAMapOfAnotherLetterCaseKeepsThatMap) {
    Start();
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        const std::string other = vyx::testing::InOtherLetterCase(name + ".map");
        if (other.empty())
            continue;
        SCOPED_TRACE(kind);
        const std::filesystem::path folder = temp / name;
        std::filesystem::create_directories(folder);
        const std::filesystem::path theirs = folder / (name + ".map");
        std::filesystem::copy_file(
            maptest::kSample / "Install" / "Map" / "Saved" / "Saltmere Keep.map", theirs);
        const std::vector<BYTE> before = maptest::ReadAll(theirs);
        ScriptedFileDialogs files;
        files.Choose(vyx::ProgramPath(folder / other));
        frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
        EXPECT_EQ(maptest::ReadAll(theirs), before);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / other));
        EXPECT_EQ(ActiveView()->GetDocument()->GetPathName(), vyx::ProgramPath(folder / other));
    }
}

// Save As writes a map under any name the system takes, to its last byte,
// beside the user's own files whatever they are called; its window, the
// recent files and the PDF offered name it whole.
TEST_F(CartolinTools, SaveAsWritesAMapOfAnyNameTheSystemTakesBesideTheUsersFiles) {
    Start();
    const std::filesystem::path folder = temp / "Karten";
    std::filesystem::create_directories(folder);
    vyx::testing::PutFilesLikeTemporaries(folder);
    for (const std::string& name :
         {std::string("Turm: Nord.map"), vyx::testing::NameOfBytes(255, ".map")}) {
        SCOPED_TRACE(name.size());
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs files;
        files.Choose(vyx::ProgramPath(folder / name));
        frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name));
        const CDocument* map = ActiveView()->GetDocument();
        EXPECT_EQ(map->GetTitle(), vyx::ProgramPath(name));
        ASSERT_NE(app.m_pRecentFileList, nullptr);
        EXPECT_EQ(vyx::BaseName((*app.m_pRecentFileList)[0]), vyx::ProgramPath(name));
        const std::string pdf = name.substr(0, name.size() - 4) + ".pdf";
        EXPECT_EQ(vyx::ProposedPdfPath(map->GetTitle(), map->GetPathName(), QString(), QString()),
                  QFile::decodeName((folder / pdf).c_str()));
    }
    EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder), std::vector<std::string>{});
}

// A map window closed by its own close box goes, and the program goes on.
TEST_F(CartolinTools, AMapWindowClosedByItsCloseBoxLeavesTheProgramRunning) {
    Start();
    QMdiSubWindow* sub = frame->MDIClient()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    sub->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_TRUE(frame->MDIChildren().empty());
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    EXPECT_NE(ActiveView(), nullptr);
}

} // namespace
