/*
 * Supplies the map editor's menus, accelerators, prompts, bars, pen pictures and cursors from
 * tables of command ids and from painting code. RegisterCartolinResources is the way in: it hands
 * the tables over at once, and the pictures as functions that paint when called. A bar is made of
 * two halves that must keep step, its list of ids and a strip with one picture for each id that is
 * no separator, in the same order. PictureOf puts a prebuilt picture in place of a bar's drawing
 * function, and it looks while the bars are being registered, so the prebuilt table has to be
 * handed over first.
 */
#include "maps/cartolin_resources.h"

#include "maps/main_frame.h"
#include "maps/map_folders.h"
#include "maps/map_tiles.h"
#include "maps/tile_art.h"
#include "maps/tile_catalogue.h"
#include "platform/ui/control_bars.h"
#include "platform/ui/dib.h"
#include "platform/ui/mdi.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/program_cursors.h"
#include "platform/ui/string_table.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <set>

namespace {

// The order here is the order of the buttons and of their pictures, since ToolsStrip walks the
// same list. Of the 18 entries two are separators, so the strip holds 16 pictures and is 256
// pixels wide.
const std::vector<UINT> kToolsBar = {57600,        57601, 57603, 57607, ID_SEPARATOR, 32830,
                                     33018,        33019, 33006, 32831, 33017,        32788,
                                     ID_SEPARATOR, 33003, 33020, 33093, 33016,        57664};

// The tools bar of maps saved by earlier versions: the same without the zoom.
std::vector<UINT> OldToolsBar() {
    std::vector<UINT> ids = kToolsBar;
    // The search must succeed, because erasing at end() is undefined: 33003 has to stay in
    // kToolsBar for as long as this list is derived from it. One button fewer makes this bar's
    // strip 240 pixels wide.
    ids.erase(std::find(ids.begin(), ids.end(), 33003U));
    return ids;
}

// One pen colour button. The name is used twice, as it stands for the tooltip and in lower case
// within the status prompt.
struct ColourButton {
    UINT id;
    const char* name;
    COLORREF colour;
};
// Table order is button order, and the ids do not follow it strictly: 33036 stands before 33035,
// and 33038 after 33033. ColourStrip paints by position and ToolBarIds lists by position, so
// entries may be moved but must not be sorted in one place only.
const ColourButton kColours[] = {
    {33025, "Black", RGB(0, 0, 0)},           {33026, "Red", RGB(255, 0, 0)},
    {33027, "Yellow", RGB(255, 255, 0)},      {33028, "Light Green", RGB(0, 255, 0)},
    {33029, "Green", RGB(0, 128, 0)},         {33030, "Blue", RGB(0, 0, 255)},
    {33031, "Dark Blue", RGB(0, 0, 128)},     {33036, "Purple", RGB(128, 0, 128)},
    {33035, "Pink", RGB(255, 0, 255)},        {33032, "Gray", RGB(192, 192, 192)},
    {33033, "Dark Gray", RGB(128, 128, 128)}, {33038, "White", RGB(255, 255, 255)}};

// Takes the colour apart by channel because a COLORREF keeps red in its lowest byte while Qt's
// packed pixels keep blue there; passing the number on whole would swap the two.
QColor Q(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A tools bar glyph, 16 x 15.
void DrawTool(QPainter& p, UINT id) {
    // Each glyph starts from a thin black pen and no brush. The cases change both freely and put
    // nothing back, relying on the save and restore around the call in ToolsStrip.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    switch (id) {
    case 57600: // new
        p.setBrush(Qt::white);
        // An outlined rectangle covers one pixel more than its size to the right and below: this
        // one fills columns 3 to 12 and rows 1 to 13, still inside the 15 rows of a glyph.
        p.drawRect(3, 1, 9, 12);
        break;
    case 57601: // open
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(1, 5, 12, 8);
        p.drawLine(3, 3, 8, 3);
        break;
    case 57603: // save
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(2, 1, 11, 12);
        p.fillRect(4, 2, 7, 4, Qt::white);
        break;
    case 57607: // print
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 6, 13, 6);
        p.fillRect(4, 2, 7, 4, Qt::white);
        break;
    case 32830: // compass
        p.drawLine(7, 1, 7, 13);
        p.drawLine(1, 7, 13, 7);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(5, 5, 4, 4);
        break;
    case 33018:
        p.drawLine(2, 12, 13, 2);
        break;
    case 33019:
        p.drawEllipse(1, 3, 13, 9);
        break;
    case 33006: {
        p.setBrush(QColor(0, 128, 0));
        const QPoint poly[5] = {QPoint(2, 12), QPoint(4, 3), QPoint(10, 1), QPoint(14, 8),
                                QPoint(9, 13)};
        p.drawPolygon(poly, 5);
        break;
    }
    case 32831: // pencil
        p.setPen(QPen(QColor(128, 64, 0), 2));
        p.drawLine(3, 12, 12, 3);
        break;
    case 33017: // eraser
        p.setBrush(QColor(255, 192, 192));
        p.drawRect(3, 5, 10, 6);
        break;
    case 32788: {
        QFont f("Liberation Serif");
        // The size is given in pixels, not points, so the letter fits its 16 x 15 slot whatever
        // the resolution of the screen.
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, "A");
        break;
    }
    case 33003: // zoom
        p.drawEllipse(2, 1, 8, 8);
        p.drawLine(9, 9, 14, 14);
        break;
    case 33020: // map information
        p.setBrush(Qt::white);
        p.drawRect(2, 1, 11, 13);
        p.drawLine(4, 4, 11, 4);
        p.drawLine(4, 7, 11, 7);
        p.drawLine(4, 10, 9, 10);
        break;
    case 33093: // sections
        // The squares stand 4 pixels apart and are 5 wide with their outline, so neighbours share
        // a line and the grid spans pixels 1 to 13.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawRect(1 + i * 4, 1 + j * 4, 4, 4);
        // The middle square runs from 5 to 9 with its outline, which leaves exactly the 3 x 3
        // pixels from 6 to 8 to colour.
        p.fillRect(6, 6, 3, 3, Qt::red);
        break;
    case 33016: {
        p.setBrush(Qt::white);
        const QPoint arrow[7] = {QPoint(3, 1),   QPoint(3, 12), QPoint(6, 9), QPoint(9, 14),
                                 QPoint(11, 13), QPoint(8, 8),  QPoint(12, 8)};
        p.drawPolygon(arrow, 7);
        break;
    }
    // Of the ids in kToolsBar only 57664 has no case of its own and gets the question mark. A new
    // button without a case would show the same mark.
    default: {
        QFont f("Liberation Serif");
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, "?");
        break;
    }
    }
}

QImage ToolsStrip(const std::vector<UINT>& ids) {
    // Separators take no picture, so only the real buttons count towards the width.
    int count = 0;
    for (UINT id : ids)
        count += id != ID_SEPARATOR;
    QImage strip(16 * count, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, false);
    int n = 0;
    for (UINT id : ids) {
        if (id == ID_SEPARATOR)
            continue;
        p.save();
        // The counter moves on only for buttons, not for separators. In kToolsBar 32830 is the
        // sixth entry but the fifth button, so its glyph starts at x = 64.
        p.translate(16 * n++, 0);
        DrawTool(p, id);
        // Undoes the shift as well as the pen and brush. Without it the shifts would add up and
        // the later glyphs would land outside the strip.
        p.restore();
    }
    return strip;
}

// Tile bar images: each tile picture, made small.
QImage TileStrip(UINT bar) {
    const auto& buttons = TileBarButtons(bar);
    QImage strip(16 * static_cast<int>(buttons.size()), 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    // The key colour shows the bar's face, as the terrain would show on the map.
    // Compared as whole pixels, line by line: the bars are drawn at start-up.
    const QRgb key = maps::TileKeyColour().rgb();
    const QRgb face = qRgb(224, 224, 224);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The conversion gives every pixel 32 bits with full alpha, which both the QRgb cast of
        // the scan lines and the comparison with the key rely on.
        QImage tile =
            maps::DrawTilePicture(buttons[i].picture).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < tile.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            // This has to come before the smooth scaling below, which blends neighbouring pixels:
            // key colour mixed into an edge would no longer equal the key and would stay visible.
            std::replace(line, line + tile.width(), key, face);
        }
        p.drawImage(QRect(16 * static_cast<int>(i), 0, 16, 15),
                    tile.scaled(16, 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return strip;
}

QImage ColourStrip() {
    // The 12 here and in the loop is the number of entries in kColours. A colour added to the
    // table needs both changed, or its button has no picture.
    QImage strip(16 * 12, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    for (int i = 0; i < 12; ++i) {
        p.setPen(Qt::black);
        p.setBrush(Q(kColours[i].colour));
        // With its outline a swatch is 12 x 11 pixels, centred in the 16 pixel slot. The fourth,
        // at i = 3, starts at x = 50.
        p.drawRect(16 * i + 2, 2, 11, 10);
    }
    return strip;
}

QImage ComboStrip() {
    // Two pictures of 56 x 14 side by side; the second begins at x = 56.
    QImage strip(56 * 2, 14, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 56, 14), Qt::AlignCenter, "Custom...");
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(56, 0, 56, 14), Qt::AlignCenter, "Help");
    return strip;
}

// The band tops of the pen-width picture, measured from its top.
constexpr int kBandTops[7] = {0, 12, 19, 27, 37, 48, 65};

// Draws six sample lines, one to a band. Band 0 is the dotted pen and bands 1 to 5 are solid pens
// as wide as their number; `marked` is the band shown on white, and -1 matches none.
QImage PenPicture(int marked) {
    QImage image(48, 66, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    for (int band = 0; band < 6; ++band) {
        const int top = kBandTops[band], bottom = kBandTops[band + 1];
        if (band == marked) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // Without a pen the rectangle covers exactly its size, so the white stops where the
            // next band begins.
            p.drawRect(1, top, 45, bottom - top);
        }
        const int width = band == 0 ? 1 : band;
        QPen pen(Qt::black, width);
        if (band == 0)
            pen.setStyle(Qt::DotLine);
        // A flat cap ends the line at its end points; a square one would lengthen it by half the
        // pen's width, more for each wider band.
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        // The line runs through the middle of its band: band 3 lies between 27 and 37, so its 3
        // pixel line is drawn at 32.
        const int y = (top + bottom) / 2;
        p.drawLine(5, y, 42, y);
    }
    // The frame comes last because the white of a marked band 0 starts in the top row, where it
    // would otherwise cover the frame.
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 47, 65);
    return image;
}

// A cursor: an arrow with the tile's picture beside it.
QImage CursorPicture(UINT id) {
    // The alpha channel is needed here: what neither the arrow nor the tile covers must stay
    // transparent.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const char* picture = nullptr;
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar))
            if (b.cursor == id && !picture)
                picture = b.picture;
    // The compass is looked up after the bars, so its picture wins if a tile names the same
    // cursor. Among the tiles the first match is kept.
    if (id == CompassButton().cursor)
        picture = CompassButton().picture;
    // An id that belongs to no tile leaves the pointer null and gets the arrow alone.
    if (picture)
        p.drawImage(QRect(12, 12, 20, 20), maps::DrawTilePicture(picture).scaled(20, 20));
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // The tip is at (0, 0), the hot spot RegisterCartolinResources gives every cursor. Moving the
    // arrow means moving that point as well.
    const QPoint arrow[7] = {QPoint(0, 0),  QPoint(0, 13), QPoint(3, 10), QPoint(6, 15),
                             QPoint(8, 14), QPoint(5, 9),  QPoint(9, 9)};
    p.drawPolygon(arrow, 7);
    return image;
}

vyx::ToolBarResource Bar(std::vector<UINT> ids, std::function<QImage()> strip) {
    vyx::ToolBarResource r;
    r.ids = std::move(ids);
    r.strip = std::move(strip);
    return r;
}

void RegisterMenus() {
    using vyx::MenuItemDef;
    using vyx::MenuPopupDef;
    // The key named after the tab is only text; the key itself works through the accelerator table
    // below. An entry with id 0 and no text is a separator.
    const MenuPopupDef file128 = {"&File",
                                  {{57600, "&New\tCtrl+N"},
                                   {57601, "&Open...\tCtrl+O"},
                                   {57603, "&Save\tCtrl+S"},
                                   {57604, "Save &As..."},
                                   {0, nullptr},
                                   {57607, "&Print...\tCtrl+P"},
                                   {33130, "Print &Entire Map"},
                                   {57609, "Print Pre&view"},
                                   {0, nullptr},
                                   {ID_FILE_MRU_FILE1, "Recent File"},
                                   {0, nullptr},
                                   {57665, "E&xit"}}};
    const MenuPopupDef file148 = {"&File",
                                  {{57600, "&New\tCtrl+N"},
                                   {57601, "&Open...\tCtrl+O"},
                                   {57603, "&Save\tCtrl+S"},
                                   {57604, "Save &As..."},
                                   {0, nullptr},
                                   {57607, "&Print...\tCtrl+P"},
                                   {57609, "Print Pre&view"},
                                   {57606, "P&rint Setup..."},
                                   {0, nullptr},
                                   {ID_FILE_MRU_FILE1, "Recent File"},
                                   {0, nullptr},
                                   {57665, "E&xit"}}};
    const MenuPopupDef edit = {
        "&Edit", {{57643, "&Undo\tCtrl+Z"}, {57634, "&Copy Map To Clipboard\tCtrl+C"}}};
    const MenuPopupDef view128 = {"&View",
                                  {{59392, "&Map Tools"},
                                   {32877, "&Tile Bar"},
                                   {59393, "&Status Bar"},
                                   {0, nullptr},
                                   {33022, "3D Map"}}};
    const MenuPopupDef view148 = {"&View",
                                  {{59392, "&Map Tools"},
                                   {32877, "&Current Bar"},
                                   {59393, "&Status Bar"},
                                   {0, nullptr},
                                   {33023, "Normal Map"}}};
    // These are the ids of the tools bar buttons, so a menu item and its button reach the same
    // handler and share one check mark.
    const MenuPopupDef tools = {"&Map Tools",
                                {{32987, "&Auto Fill..."},
                                 {33019, "&Ellipse"},
                                 {33017, "E&raser"},
                                 {33006, "&Filled Polygon"},
                                 {33018, "&Line"},
                                 {33020, "Map &Info"},
                                 {32831, "&Pen"},
                                 {32788, "&Text"},
                                 {33003, "&Zoom"}}};
    const MenuPopupDef encounter = {"E&ncounter", {{33007, "&Add Encounter..."}}};
    const MenuPopupDef window128 = {
        "&Window", {{57650, "&Cascade"}, {57651, "&Tile"}, {33021, "&Arrange Icons"}}};
    const MenuPopupDef window148 = {
        "&Window",
        {{57648, "&New Window"}, {57650, "&Cascade"}, {57651, "&Tile"}, {33021, "&Arrange Icons"}}};
    const MenuPopupDef help = {"&Help", {{57664, "&About Cartolin..."}}};
    vyx::RegisterMenuResource(IDR_MAPTYPE,
                              {file128, edit, view128, tools, encounter, window128, help});
    vyx::RegisterMenuResource(IDR_3DTYPE, {file148, view148, window148, help});
    // Undo and copy have two keys each, of which the menu names only the first. Both menus take
    // the same table, so these keys send their commands under menu 148 too, which has no Edit
    // popup.
    const std::vector<vyx::AccelDef> accelerators = {
        {FVIRTKEY | FCONTROL, 'N', 57600}, {FVIRTKEY | FCONTROL, 'O', 57601},
        {FVIRTKEY | FCONTROL, 'S', 57603}, {FVIRTKEY | FCONTROL, 'P', 57607},
        {FVIRTKEY | FCONTROL, 'Z', 57643}, {FVIRTKEY | FALT, VK_BACK, 57643},
        {FVIRTKEY | FCONTROL, 'C', 57634}, {FVIRTKEY | FCONTROL, VK_INSERT, 57634}};
    vyx::RegisterAcceleratorResource(IDR_MAPTYPE, accelerators);
    vyx::RegisterAcceleratorResource(IDR_3DTYPE, accelerators);
}

void RegisterStrings() {
    // A text is the status prompt, then a line break, then the tooltip. Entries without a line
    // break, such as 32987 and 33007, have a prompt only.
    const std::pair<UINT, const char*> strings[] = {
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {57600, "Create a new map\nNew"},
        {57601, "Open an existing map\nOpen"},
        {57603, "Save the active map\nSave"},
        {57604, "Save the active map with a new name\nSave As"},
        {57607, "Print the active map's section\nPrint"},
        {57609, "Display full pages\nPrint Preview"},
        {57606, "Change the printer and printing options\nPrint Setup"},
        {57665, "Quit the application; prompts to save maps\nExit"},
        {57643, "Undo the last action\nUndo"},
        {57634, "Copy the map to the clipboard\nCopy Map"},
        {33018, "Draw a line\nLine"},
        {33019, "Draw an ellipse\nEllipse"},
        {33006, "Current tool is a filled polygon\nFilled Polygon"},
        {32831, "Draw freehand with the pencil\nPencil"},
        {33017, "Current tool is an eraser\nEraser"},
        {32788, "Place a text on the map\nText"},
        {33003, "Zoom In/Zoom Out\nZoom In/Zoom Out"},
        {33020, "Map Information\nMap Information"},
        {33093, "Choose Map Section\nChoose Map Section"},
        {33016, "Arrow\nArrow"},
        {57664, "Display program information\nAbout"},
        {32827, "Select custom graphic\nSelect custom graphic"},
        {57670, "Help\nHelp"},
        {59392, "Show or hide the map tools\nToggle Map Tools"},
        {32877, "Show or hide the tile bar\nTile Bar"},
        {59393, "Show or hide the status bar\nStatus Bar"},
        {33022, "Walk through the map in three dimensions\n3D Map"},
        {33023, "Show the map\nNormal Map"},
        {32987, "Auto Fill Tiles to the Map"},
        {33007, "Add Encounter"},
        {33130, "Print every section of the map\nPrint Entire Map"},
        {57648, "Open another window on the map\nNew Window"},
        {57650, "Arrange the windows overlapped\nCascade"},
        {57651, "Arrange the windows side by side\nTile"},
        {33021, "Arrange the windows' icons\nArrange Icons"},
        {32980, "Display next toolbar\nNext toolbar"},
        {32981, "Display previous toolbar\nPrevious toolbar"},
    };
    for (const auto& [id, text] : strings)
        vyx::RegisterStringResource(id, text);
    // For 33028 this makes "Current pen color is light green", a line break and "Light Green". The
    // lower case is made in a copy, as MakeLower changes the string it is called on.
    for (const ColourButton& c : kColours) {
        CString lower = c.name;
        lower.MakeLower();
        vyx::RegisterStringResource(
            c.id, (CString("Current pen color is ") + lower + "\n" + c.name).c_str());
    }
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar))
            vyx::RegisterStringResource(b.command, b.prompt);
    vyx::RegisterStringResource(CompassButton().command, CompassButton().prompt);
}

} // namespace

QImage CompassIconPicture() {
    const CString name = "compass.BMP";
    if (HDIB tile = LoadMapPicture(CMapFolders::IconsFolder() + name)) {
        QImage picture;
        const bool read = vyx::DibToImage(static_cast<const BYTE*>(GlobalLock(tile)),
                                          GlobalSize(tile), nullptr, picture);
        // The block belongs to this function once loaded, so it is released before the result is
        // looked at, whether or not the picture could be read.
        GlobalFree(tile);
        if (read)
            return picture.convertToFormat(QImage::Format_RGB32);
    }
    // Reached in two ways: no file was loaded, or its contents could not be turned into an image.
    return maps::DrawTilePicture(name);
}

std::vector<UINT> CartolinCursorIds() {
    // A set, because several buttons may name the same cursor: each id comes out once, in
    // ascending order, and is registered once.
    std::set<UINT> ids = {160, 364, CompassButton().cursor};
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar))
            ids.insert(b.cursor);
    return {ids.begin(), ids.end()};
}

namespace {

// Only the pointer is kept. The table stays its owner's and must last until the bars are
// registered, and its pixels for as long as a bar may draw from them.
const PrebuiltBarPicture* prebuiltPictures = nullptr;
std::size_t prebuiltCount = 0;

// The picture made when the program was built, or else the drawing.
std::function<QImage()> PictureOf(const BarPicture& picture) {
    // Kind and id must both match, as tool bars and bitmaps are registered separately. With no
    // table handed over the count is 0 and every bar falls through to its drawing.
    for (std::size_t i = 0; i < prebuiltCount; ++i) {
        // The function returned below copies this entry, but the copy's pixel pointer still leads
        // into the table.
        const PrebuiltBarPicture& made = prebuiltPictures[i];
        if (made.kind == picture.kind && made.id == picture.id)
            return [made] {
                // Wraps the table's pixels without copying them.
                return QImage(reinterpret_cast<const uchar*>(made.pixels), made.width, made.height,
                              made.width * 4, QImage::Format_RGB32);
            };
    }
    return picture.draw;
}

// Gives the ids in the order in which the bar's strip is painted. A bar that is neither a tools
// bar nor the colour bar is taken for a tile bar.
std::vector<UINT> ToolBarIds(UINT bar) {
    if (bar == IDR_MAPTYPE)
        return kToolsBar;
    if (bar == IDR_TOOLS_OLD)
        return OldToolsBar();
    std::vector<UINT> ids;
    if (bar == IDR_COLOR_BAR) {
        for (const ColourButton& c : kColours)
            ids.push_back(c.id);
        return ids;
    }
    for (const TileButton& b : TileBarButtons(bar))
        ids.push_back(b.command);
    return ids;
}

} // namespace

std::vector<BarPicture> CartolinBarPictures() {
    using Kind = BarPicture::Kind;
    // Nothing is painted here; each entry only holds the function that will do it. The pen-width
    // pictures are not in this list, so they are drawn by code even when a prebuilt table is in
    // use.
    std::vector<BarPicture> pictures = {
        {Kind::ToolBar, IDR_MAPTYPE, [] { return ToolsStrip(kToolsBar); }},
        {Kind::ToolBar, IDR_TOOLS_OLD, [] { return ToolsStrip(OldToolsBar()); }},
        {Kind::ToolBar, IDR_COLOR_BAR, ColourStrip},
    };
    // The bar's number is captured by value because the function runs long after the loop variable
    // is gone.
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        pictures.push_back({Kind::ToolBar, bar, [bar] { return TileStrip(bar); }});
    pictures.push_back({Kind::Bitmap, IDB_COMBO_BAR, ComboStrip});
    return pictures;
}

QImage ShownBarPicture(const BarPicture& picture) {
    QImage image = picture.draw();
    if (picture.kind == BarPicture::Kind::Bitmap) {
        // What a numbered bitmap shows: its colours mapped into the palette.
        // Made so when the program is built, the mapping at start finds each
        // colour in the palette at once.
        const std::vector<BYTE> packed = vyx::PackedDibFromImage(image);
        QImage shown;
        // If the packed picture cannot be read back, the picture as drawn is kept.
        if (vyx::DibToImage(packed.data(), packed.size(), nullptr, shown))
            image = shown;
    }
    // Makes four bytes to a pixel certain, the layout PictureOf assumes when it gives a prebuilt
    // row as width * 4 bytes.
    return image.convertToFormat(QImage::Format_RGB32);
}

void UsePrebuiltBarPictures(const PrebuiltBarPicture* pictures, std::size_t count) {
    // Has no effect on bars already registered, since PictureOf has made its choice for them by
    // then.
    prebuiltPictures = pictures;
    prebuiltCount = count;
}

void RegisterCartolinResources() {
    // Later calls return at once, so whatever the first call found, such as the prebuilt table,
    // stays in force.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterMenus();
    RegisterStrings();
    for (const BarPicture& picture : CartolinBarPictures()) {
        if (picture.kind == BarPicture::Kind::ToolBar)
            vyx::RegisterToolBarResource(picture.id,
                                         Bar(ToolBarIds(picture.id), PictureOf(picture)));
        else
            vyx::RegisterBitmapResource(picture.id, PictureOf(picture));
    }
    vyx::RegisterBitmapResource(IDB_PEN_NONE, [] { return PenPicture(-1); });
    vyx::RegisterBitmapResource(IDB_PEN_DOTTED, [] { return PenPicture(0); });
    // Relies on five consecutive ids from IDB_PEN_WIDTH1 on. The first, at i = 0, marks band 1 and
    // the last, at i = 4, marks band 5.
    for (int i = 0; i < 5; ++i)
        vyx::RegisterBitmapResource(IDB_PEN_WIDTH1 + i, [i] { return PenPicture(i + 1); });
    for (UINT id : CartolinCursorIds())
        vyx::RegisterCursorResource(
            id, [id] { return CursorPicture(id); }, QPoint(0, 0));
    // The icon is set only when an application object exists, so a program without one can still
    // register the tables. As the work is done once, a later call does not make up for a skipped
    // icon.
    if (qApp)
        vyx::SetProgramIcon(CompassIconPicture());
}
