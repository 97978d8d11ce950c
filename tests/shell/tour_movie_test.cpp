// The introduction movie the build makes shows the main screen as the program
// shows it: its exit button carries its label, not an empty plaque.

#include "platform/testing/test_folders.h"
#include "platform/ui/qt_text.h"
#include "shell/main_screen_layout.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRectF>
#include <QtEndian>

namespace {

// The first picture of a Motion-JPEG movie.
QImage FirstFrame(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype start = bytes.indexOf(QByteArray("\xff\xd8\xff", 3));
    const qsizetype end = bytes.indexOf(QByteArray("\xff\xd9", 2), start);
    if (start < 0 || end < 0)
        return {};
    return QImage::fromData(bytes.mid(start, end + 2 - start), "JPG");
}

TEST(TourMovie, ShowsTheExitButtonWithItsLabel) {
    const QString cd = ToolkitFileName(vyx::testing::ProgramBuildFolder() + "/sample/CD");
    const QImage frame = FirstFrame(cd + "/tour.avi");
    const QImage sheet(cd + "/Bitmaps/Scroll.bmp");
    ASSERT_FALSE(frame.isNull());
    ASSERT_FALSE(sheet.isNull());
    // The first scene shows the whole parchment, centred, in the shape of
    // the picture above the narrator's words (an eighth of its height).
    const double aspect =
        static_cast<double>(frame.width()) / (frame.height() - frame.height() / 8);
    QRectF view(0, 0, sheet.width(), sheet.height());
    if (view.width() / view.height() > aspect)
        view.setWidth(view.height() * aspect);
    else
        view.setHeight(view.width() / aspect);
    view.moveCenter(QPointF(sheet.width() / 2.0, sheet.height() / 2.0));
    const double scale = frame.width() / view.width();
    const auto& exit = mainscreen::kExitButton;
    const QRect plaque(static_cast<int>((exit.x - view.left()) * scale),
                       static_cast<int>((exit.y - view.top()) * scale),
                       static_cast<int>(mainscreen::kExitWidth * scale),
                       static_cast<int>(mainscreen::kExitHeight * scale));
    // The label's letters are dark on the button's light face; an empty
    // plaque shows only parchment inside its frame.
    int ink = 0;
    for (int y = plaque.top() + 4; y < plaque.bottom() - 4; ++y)
        for (int x = plaque.left() + 6; x < plaque.right() - 6; ++x)
            if (qGray(frame.pixel(x, y)) < 90)
                ++ink;
    EXPECT_GT(ink, plaque.width() * plaque.height() / 20)
        << "plaque " << plaque.x() << "," << plaque.y() << " " << plaque.width() << "x"
        << plaque.height();
}

// Every picture of both movies is in the studio-range form (the CS=ITU601
// comment before its frame header), which the decoder hands on as plain
// YUV: a full-range picture comes out in a pixel format the newer scalers
// warn about, a line on the terminal for each picture.
TEST(TourMovie, EveryPictureSaysItIsInTheStudioRange) {
    const QString cd = ToolkitFileName(vyx::testing::ProgramBuildFolder() + "/sample/CD");
    for (const char* name : {"/tour.avi", "/tour_lo.avi"}) {
        QFile file(cd + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        const QByteArray comment("\xff\xfe\x00\x0c"
                                 "CS=ITU601\x00",
                                 14);
        // The chunks of the movie's "movi" list: each picture is a "00dc".
        const qsizetype movi = bytes.indexOf("movi");
        ASSERT_GE(movi, 8) << name;
        const auto word = [&bytes](qsizetype at) {
            return qFromLittleEndian<quint32>(bytes.constData() + at);
        };
        const qsizetype end = movi + static_cast<qsizetype>(word(movi - 4));
        int pictures = 0;
        for (qsizetype at = movi + 4; at + 8 <= end && at + 8 <= bytes.size();) {
            const qsizetype size = word(at + 4);
            const QByteArray chunk = bytes.mid(at + 8, size);
            if (bytes.mid(at, 4) == "00dc") {
                const qsizetype frame = chunk.indexOf(QByteArray("\xff\xc0", 2));
                const qsizetype marked = chunk.indexOf(comment);
                EXPECT_TRUE(chunk.startsWith("\xff\xd8") && marked > 0 && marked < frame)
                    << name << " picture " << pictures;
                ++pictures;
            }
            at += 8 + size + (size & 1);
        }
        EXPECT_GT(pictures, 100) << name;
    }
}

} // namespace
