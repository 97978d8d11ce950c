#pragma once
// Small helpers of the generators that draw pictures with the toolkit's
// painter and write them in the shared palette.

#include "platform/core/cstring.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace datagen::picture {

// Text drawing needs the toolkit's application; the generator has none of
// its own, so one is made (without a display) on first use.
void EnsureGuiApplication();

// The installed face `family`. Throws, naming it, when the toolkit would
// draw with another face instead: the pictures would silently change.
QFont Face(const QString& family);

// The serif face that stands in for Times New Roman, at a pixel size.
QFont SerifFont(int pixelSize, bool bold = false, bool italic = false);

// Draws a caption with its Alt key underlined ("&" marks it), left-aligned
// and centred on the box's height, in the largest size up to the font's
// that fits the box's width.
void DrawCaption(QPainter& painter, const QString& caption, const QRect& box, QFont font,
                 const QColor& colour);

// Draws `text` as QPainter::drawText(box, flags, text) does, in the painter's
// font and pen. Every text a picture letters goes through here, LetterLines
// or DrawCaption.
void Letter(QPainter& painter, const QRect& box, int flags, const QString& text);

// A line of text and the point its baseline starts at.
struct PlacedLine {
    QPoint baseline;
    QString text;
};
// Draws lines placed by their caller, clipped to `box`, as one text.
void LetterLines(QPainter& painter, const QRect& box, const std::vector<PlacedLine>& lines);

// What a picture letters must be read over the controls its window places
// on it: each text whole on the picture (not cut by its box nor by the
// picture's edge), clear of the controls and of the other texts, and in
// letters at least this many pixels high.
inline constexpr int kSmallestLetters = 9;

// The texts and controls of the pictures written, noted while a check asks
// for them (the generator alone notes nothing).
struct LetteredText {
    QString text;
    QRect ink;     // where its letters' pixels are, on the picture
    bool cut;      // its box or the picture's edge cuts some letters off
    int pixelSize; // of its letters
};
struct PictureNotes {
    CString path;
    QSize size;
    std::vector<LetteredText> texts;
    std::vector<QRect> controls;
};
void NoteLettering(bool on);
const std::vector<PictureNotes>& NotedPictures();
// Notes where the picture's window places a control over the picture being drawn.
void NoteControl(const QPainter& painter, const QRect& box);

// The wizards' sheet rules its frame around a page, outside it, where no
// control of the page reaches; what a page's picture letters keeps this far
// off the picture's edges, so that it never meets that rule.
inline constexpr int kPageMargin = 6;
// `box` moved in to keep kPageMargin off the edges of the page `painter` draws on.
QRect OnPage(const QPainter& painter, const QRect& box);

// The old parchment the program's pictures are drawn on: a wash with
// stains and fibres (the same on every build) and darker edges.
void PaintParchment(QPainter& painter, int width, int height);

// Writes an 8-bit picture file in the shared palette; throws on failure.
void WritePicture(const CString& path, const QImage& image);

} // namespace datagen::picture
