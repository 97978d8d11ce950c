#pragma once
// The numbered pictures ("10.BMP", "06.BMP", ...) that the shops of both
// wizards and the update sheet's other magic page show on their 64 by 64
// picture button: one picture a number, however many tables name it, each a
// small plate lettered with what it stands for.

#include "platform/core/cstring.h"
#include "tools/datagen/picture_canvas.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

namespace datagen {

// What a numbered picture stands for. A picture some category shows is
// that category's own and is lettered with its name first; the next name
// (a second category's, or an item's that shares the number when both
// stand on the plate) follows. Any other is lettered with its items' names.
// Two names at most.
struct PlateWords {
    QStringList categories;
    QStringList items;
    QString Text() const;
};

// Every numbered picture by file name, from the tables of the shops'
// categories, weapons and equipment (`weapons` and `goods`: the catalogue's
// names by ID) and of the other magic page's categories and keywords.
std::map<std::string, PlateWords> NumberedPictureWords(const std::map<int, CString>& weapons,
                                                       const std::map<int, CString>& goods);

// The plate: 64 by 64, its letters within kPlateTextBox.
inline constexpr int kPlateSide = 64;
QRect PlateTextBox();
// The largest letter size (in pixels, at most 13) at which `text` stands
// whole in the plate's text box, every word on one line, in bold letters or,
// at kSmallestPlateLetters only, in regular ones; 0 when none does.
inline constexpr int kSmallestPlateLetters = 9;
struct PlateLetters {
    int size;
    bool bold;
};
std::optional<PlateLetters> PlateLettersFor(const QString& text);
// `text` laid out in the plate's text box in `font`: its lines, each centred,
// the lines together centred on the box's height, spaced by the face's
// horizontal header whatever line heights the face asks the toolkit for (the
// releases' copies of the plates' face ask for different ones), and whether
// they fit.
struct PlateText {
    std::vector<picture::PlacedLine> lines;
    bool fits = true;
};
PlateText LayOutPlateText(const QString& text, const QFont& font);
int PlateLetterSize(const QString& text);
QImage Plate(const PlateWords& words, int number);

} // namespace datagen
