// The pictures of Runeval's main screen and title window, drawn here in the
// shared 256-colour palette and written into the CD folder's Bitmaps folder:
// "Scroll.bmp", the main screen's parchment with every topic's name painted
// beside its gem, and "Title.bmp", the picture shown over the desktop while
// the program starts.

#include "tools/datagen/shell_pictures.h"
#include "platform/core/paths.h"
#include "platform/ui/dib.h"
#include "shell/main_screen_layout.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <random>
#include <stdexcept>
#include <string>

namespace {

using datagen::picture::DrawCaption;
using datagen::picture::PaintParchment;
using datagen::picture::SerifFont;

// Two images are painted with QPainter and saved as bitmaps when the generator registered at the
// end of the file runs. DrawScroll takes gem places, help regions, captions and Alt keys from the
// mainscreen tables, so a change there moves or renames what is painted. It works from back to
// front: sheet, rollers, text, column rules, gem seats with their labels, exit frame. DrawTitle
// uses only its own coordinates and a fixed random seed. DrawMainScreenScroll hands out the
// DrawScroll image without writing a file.
constexpr int kScrollWidth = 780;
constexpr int kScrollHeight = 552;
constexpr int kTitleWidth = 640;
constexpr int kTitleHeight = 480;

const QColor kInk(70, 38, 18);
const QColor kTitleInk(120, 28, 18);

// The text painted beside a gem, with the letter of its Alt key marked.
// The marks of the template's captions are not all the keys the main screen
// answers to, so the picture marks the real key or none. The movie gem's
// template caption names a page the program no longer has; the picture
// names what the gem does.
QString GemLabel(UINT command) {
    QString label;
    int marked = -1; // the letter the caption marks
    if (command == IDC_VIEW_MOVIE) {
        label = QStringLiteral("View Introduction Movie");
        marked = 0;
    } else {
        const char* caption = mainscreen::TemplateCaption(static_cast<int>(command));
        if (!caption)
            throw std::runtime_error("the main screen has no caption for command " +
                                     std::to_string(command));
        label = QString::fromLatin1(caption);
        // Once the ampersand is removed, its old index points at the letter it stood before:
        // "Pla&yer" gives 3, and label[3] is then 'y'. A caption without an ampersand gives -1.
        marked = label.indexOf('&');
        label.remove('&');
    }
    // The ampersand comes back only for a command listed in kAltKeys; a command without an entry
    // keeps its plain label.
    for (const auto& key : mainscreen::kAltKeys) {
        if (key.command != command)
            continue;
        const QChar letter(key.key);
        // The caption's own mark is kept only if it falls on the key's letter; otherwise the first
        // occurrence of that letter is marked, in either case. "&Spells" with the key 'L' has
        // marked = 0, but label[0] is 'S', so indexOf gives 3 and the result is "Spe&lls". The
        // size test also keeps label[at] in range when the ampersand was the last character.
        int at = marked;
        if (at < 0 || at >= label.size() || label[at].toUpper() != letter)
            at = label.indexOf(letter, 0, Qt::CaseInsensitive);
        // A key whose letter does not occur in the label leaves it unmarked.
        if (at >= 0)
            label.insert(at, '&');
    }
    return label;
}

// The right edge of the help region of a command: its label must end there.
int RegionRight(UINT command) {
    for (const auto& region : mainscreen::kHelpRegions) {
        if (region.topic == static_cast<int>(command))
            return region.right;
    }
    // A command without a help region may use the sheet up to x = 760, 20 pixels short of its
    // right edge.
    return kScrollWidth - 20;
}

// A wooden roller across the sheet.
void PaintRoller(QPainter& painter, int top, int height, int width) {
    // The gradient runs down the roller's height, dark at both edges and brightest just below the
    // middle, which makes the flat bar look round.
    QLinearGradient wood(0, top, 0, top + height);
    wood.setColorAt(0.0, QColor(70, 40, 18));
    wood.setColorAt(0.35, QColor(150, 96, 48));
    wood.setColorAt(0.55, QColor(176, 122, 64));
    wood.setColorAt(1.0, QColor(58, 34, 16));
    painter.fillRect(4, top, width - 8, height, wood);
    painter.setPen(QPen(QColor(40, 22, 10), 1));
    // The outline's right side lies at 4 + (width - 9) = width - 5, the last column the fill
    // covers, hence one less in both sizes. drawRect also fills with the current brush, so no
    // brush may be set here or the wood is painted over.
    painter.drawRect(4, top, width - 9, height - 1);
    // Each knob is centred 7 pixels in from its end with a half-width of 7. On the 780-pixel sheet
    // the centres are x = 7 and x = 773, so the knobs just reach the sheet's edges.
    for (int end : {0, width - 14}) {
        QRadialGradient knob(end + 7, top + height / 2, height / 2 + 3);
        knob.setColorAt(0, QColor(212, 168, 40));
        knob.setColorAt(1, QColor(120, 92, 20));
        painter.setBrush(knob);
        painter.drawEllipse(QPoint(end + 7, top + height / 2), 7, height / 2 + 2);
    }
    // A knob brush left set would fill the outline of the next roller and hide its wood.
    painter.setBrush(Qt::NoBrush);
}

// The seat a gem sits in, so that the gems look set into the sheet.
void PaintGemSeat(QPainter& painter, int x, int y) {
    painter.setPen(QPen(QColor(120, 86, 44), 1));
    painter.setBrush(QColor(200, 170, 118));
    painter.drawEllipse(QRect(x - 2, y - 2, 28, 28));
    // The seat is 2 pixels larger on each side, but the rectangle passed on is the gem's own 24 by
    // 24.
    datagen::picture::NoteControl(painter, QRect(x, y, 24, 24));
    painter.setBrush(Qt::NoBrush);
}

void PaintGroupTitle(QPainter& painter, const mainscreen::HelpRegion& region, const char* text) {
    const QRect box(region.left, region.top, region.right - region.left,
                    region.bottom - region.top);
    QFont font = SerifFont(20, true);
    painter.setFont(font);
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, box, Qt::AlignCenter, QString::fromLatin1(text));
    // Measured in the font the title is painted in, so the underline follows the text and passes
    // it by 10 pixels on each side: a 100-pixel title centred on x = 150 gets a line from 90 to
    // 210.
    const int textWidth = QFontMetrics(font).horizontalAdvance(QString::fromLatin1(text));
    const int middle = box.center().x();
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(middle - textWidth / 2 - 10, box.bottom() - 2, middle + textWidth / 2 + 10,
                     box.bottom() - 2);
}

QImage DrawScroll() {
    QImage image(kScrollWidth, kScrollHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // QImage leaves its pixels uninitialised, so the sheet must be painted before anything else.
    PaintParchment(painter, kScrollWidth, kScrollHeight);
    PaintRoller(painter, 0, 22, kScrollWidth);
    PaintRoller(painter, kScrollHeight - 18, 18, kScrollWidth);

    painter.setFont(SerifFont(38, true));
    painter.setPen(kTitleInk);
    datagen::picture::Letter(painter, QRect(0, 26, kScrollWidth, 46), Qt::AlignCenter,
                             QStringLiteral("Runeval"));
    painter.setFont(SerifFont(14, false, true));
    painter.setPen(kInk);
    datagen::picture::Letter(
        painter, QRect(0, 70, kScrollWidth, 20), Qt::AlignCenter,
        QStringLiteral("A companion for the players and game masters of Thalondar"));

    // The two instruction lines of the template.
    painter.setFont(SerifFont(12));
    // Counts painted lines, not controls, so controls of other kinds between the texts leave no
    // gap: the first line is at y = 96, the next at 114.
    int line = 0;
    for (const auto& control : mainscreen::kTemplateControls) {
        if (control.kind != mainscreen::TemplateControl::Static)
            continue;
        datagen::picture::Letter(painter, QRect(20, 96 + line * 18, kScrollWidth - 40, 18),
                                 Qt::AlignCenter,
                                 QString::fromLatin1(control.caption).simplified());
        ++line;
    }

    for (const auto& region : mainscreen::kHelpRegions) {
        // The topic number of a region is also the command number of its control, so the same
        // value finds the caption. Other regions get no heading here; RegionRight uses them to
        // limit labels.
        if (region.topic == static_cast<int>(IDC_PLAYER_CHARACTERS_GROUP) ||
            region.topic == static_cast<int>(IDC_BOOKS_ON_LINE_GROUP) ||
            region.topic == static_cast<int>(IDC_DM_TOOL_KIT_GROUP))
            PaintGroupTitle(painter, region, mainscreen::TemplateCaption(region.topic));
    }

    // Rules between the three columns.
    painter.setPen(QPen(QColor(140, 104, 60), 1));
    for (int x : {298, 535})
        painter.drawLine(x, 146, x, 470);

    for (const auto& gem : mainscreen::kGems) {
        PaintGemSeat(painter, gem.x, gem.y);
        // The label starts 8 pixels after the 24-pixel gem and stops 2 pixels short of its help
        // region. A gem at x = 300 whose region ends at 530 gets 332 to 528, a width of 196. The
        // wizard gem has a fixed limit of 214 instead.
        const int left = gem.x + 32;
        const int right = gem.command == IDC_WIZARD_BUTTON ? 214 : RegionRight(gem.command) - 2;
        DrawCaption(painter, GemLabel(gem.command), QRect(left, gem.y, right - left, 24),
                    SerifFont(16), kInk);
    }

    // A frame for the exit button's plaque.
    const auto& exit = mainscreen::kExitButton;
    // The frame stands 4 pixels outside the button, so both sizes grow by 8. It relies on
    // PaintGemSeat having cleared its brush to stay an outline.
    painter.setPen(QPen(QColor(110, 78, 40), 2));
    painter.drawRoundedRect(
        QRect(exit.x - 4, exit.y - 4, mainscreen::kExitWidth + 8, mainscreen::kExitHeight + 8), 5,
        5);
    return image;
}

QImage DrawTitle() {
    QImage image(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, kTitleHeight);
    sky.setColorAt(0.0, QColor(12, 14, 40));
    sky.setColorAt(0.6, QColor(40, 48, 90));
    sky.setColorAt(1.0, QColor(96, 70, 100));
    painter.fillRect(image.rect(), sky);

    // The fixed seed repeats the same sequence on each run, so the stars do not move when the
    // picture is generated again.
    std::mt19937 random(4242);
    // Both bounds are inclusive; y ends at 480 * 2 / 3 = 320, which keeps the stars in the upper
    // part of the sky.
    std::uniform_int_distribution<int> x(0, kTitleWidth), y(0, kTitleHeight * 2 / 3),
        bright(150, 255);
    for (int i = 0; i < 160; ++i) {
        const int b = bright(random);
        painter.setPen(QColor(b, b, b));
        painter.drawPoint(x(random), y(random));
    }

    // From 0.8 of the radius, about 34 of 42 pixels, the colour fades to full transparency at the
    // rim, so the moon melts into the sky. The pen is switched off for it and stays off for both
    // ridges.
    QRadialGradient moon(500, 90, 42);
    moon.setColorAt(0.0, QColor(252, 240, 200));
    moon.setColorAt(0.8, QColor(236, 214, 166));
    moon.setColorAt(1.0, QColor(236, 214, 166, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(QPoint(500, 90), 42, 42);

    QPainterPath far;
    far.moveTo(0, 360);
    // The first entry's std::pair fixes the element type of the list, and the bare braces after it
    // convert to that type.
    for (auto [px, py] : {std::pair(70, 300),
                          {150, 340},
                          {240, 270},
                          {330, 330},
                          {420, 280},
                          {520, 320},
                          {640, 290}})
        far.lineTo(px, py);
    // The two bottom corners turn the ridge line into a closed shape that fills down to the
    // picture's edge.
    far.lineTo(kTitleWidth, kTitleHeight);
    far.lineTo(0, kTitleHeight);
    painter.setBrush(QColor(40, 40, 68));
    painter.drawPath(far);
    // The darker ridge comes second so that it covers the foot of the first.
    QPainterPath near;
    near.moveTo(0, 400);
    for (auto [px, py] : {std::pair(110, 350),
                          {200, 390},
                          {300, 340},
                          {390, 380},
                          {480, 350},
                          {560, 390},
                          {640, 360}})
        near.lineTo(px, py);
    near.lineTo(kTitleWidth, kTitleHeight);
    near.lineTo(0, kTitleHeight);
    painter.setBrush(QColor(22, 20, 34));
    painter.drawPath(near);

    painter.setFont(SerifFont(76, true));
    painter.setPen(QColor(58, 34, 16));
    // The title's shadow, under the title itself.
    painter.drawText(QRect(3, 123, kTitleWidth, 100), Qt::AlignCenter, QStringLiteral("Runeval"));
    // The same text 3 pixels up and left of the shadow; in the reverse order the shadow would
    // cover it.
    painter.setPen(QColor(240, 204, 80));
    datagen::picture::Letter(painter, QRect(0, 120, kTitleWidth, 100), Qt::AlignCenter,
                             QStringLiteral("Runeval"));
    painter.setFont(SerifFont(20, false, true));
    painter.setPen(QColor(246, 232, 196));
    datagen::picture::Letter(painter, QRect(0, 222, kTitleWidth, 30), Qt::AlignCenter,
                             QStringLiteral("A Companion for the Thalondar Role-Playing Game"));
    painter.setFont(SerifFont(13));
    painter.setPen(QColor(216, 184, 128));
    datagen::picture::Letter(painter, QRect(0, 440, kTitleWidth, 24), Qt::AlignCenter,
                             QStringLiteral("Press any key or click to begin"));
    return image;
}

void WriteShellPictures(const datagen::Folders& folders) {
    // Qt needs a GUI application before fonts can be used, so this comes before any drawing.
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    datagen::picture::WritePicture(bitmaps + "/Scroll.bmp", DrawScroll());
    datagen::picture::WritePicture(bitmaps + "/Title.bmp", DrawTitle());
}

datagen::RegisterGenerator registerShellPictures("main screen and title pictures",
                                                 WriteShellPictures);

} // namespace

// Gives other generators access to DrawScroll, which is local to this file. EnsureGuiApplication
// is not called on this path, so the caller must have done so first.
QImage datagen::picture::DrawMainScreenScroll() {
    return DrawScroll();
}
