// The two sample maps of the installed folder's "Map\Saved\", built from
// the recipes in data/maps/ through the map editor's own document and
// objects, so that their files are exactly what the editor writes.
//
// A recipe is a list of lines, one step each (see the recipes themselves);
// rows and columns count the cells of the current section from 0, points
// are map pixels, colours are "red,green,blue".

#include "maps/cartolin_doc.h"
#include "maps/map_folders.h"
#include "maps/map_tiles.h"
#include "maps/tile_catalogue.h"
#include "platform/core/paths.h"
#include "tools/datagen/generator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns recipe text into map documents and saves them. WriteSample reads a recipe line by line,
// Tokens splits each line into fields, and RecipeBuilder::Step carries it out on a CCartolinDoc.
// Most steps work on the document's current section, so a "section" line decides where the lines
// after it go, and later lines paint over earlier ones. Errors are thrown as exceptions from
// wherever they are found; WriteSample adds the recipe and line number to those from Step.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        // A quote counts only at the start of a field; further in, it is an ordinary character.
        // There is no way to put a quote inside a quoted field.
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                throw std::runtime_error("unclosed quote: " + line);
            // The quotes are dropped but an empty pair still yields a field, so the positions of
            // the fields after it hold.
            tokens.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t end = line.find(' ', i);
        if (end == std::string::npos)
            end = line.size();
        tokens.push_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// A backslash followed by n becomes a Windows line end, so that one recipe line can carry several
// lines of notes. Any other backslash stays as it is.
CString Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out.c_str();
}

CPoint Point(const std::string& token) {
    const auto comma = token.find(',');
    if (comma == std::string::npos)
        throw std::runtime_error("not a point: " + token);
    // "120,45" gives x = 120, y = 45. std::stoi throws when a half does not start with a number,
    // and that error reaches WriteSample like the others.
    return CPoint(std::stoi(token.substr(0, comma)), std::stoi(token.substr(comma + 1)));
}

COLORREF Colour(const std::string& token) {
    int r = 0, g = 0, b = 0;
    if (std::sscanf(token.c_str(), "%d,%d,%d", &r, &g, &b) != 3)
        throw std::runtime_error("not a colour: " + token);
    return RGB(r, g, b);
}

int SectionIndex(const std::string& name) {
    // The position in this list is used as the document's section number, so the order must agree
    // with kC and with the index of m_bSectionMade.
    const char* names[] = {"NW", "N", "NE", "W", "C", "E", "SW", "S", "SE"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i])
            return i;
    throw std::runtime_error("no section " + name);
}

bool IsWall(int preload) {
    // The same three indexes stand in the kinds table of Runs; a new wall kind has to be added in
    // both places.
    return preload == 21 || preload == 48 || preload == 49;
}

// Applies recipe lines to one document, which it only refers to and does not own. It keeps no
// state of its own: the current section, pen and objects all live in the document.
class RecipeBuilder {
public:
    explicit RecipeBuilder(CCartolinDoc& doc) : m_doc(doc) {}

    void Step(const std::vector<std::string>& t) {
        const std::string& op = t[0];
        // The count includes the step's own name: need(4) for "cell" asks for a row, a column and
        // a tile, and leaves the code as an optional fifth field.
        auto need = [&](std::size_t n) {
            if (t.size() < n)
                throw std::runtime_error("too few fields for " + op);
        };
        if (op == "level") {
            need(2);
            m_doc.m_nLevel = std::stoi(t[1]);
        } else if (op == "notes") {
            need(2);
            m_doc.m_strNotes = Unescape(t[1]);
        } else if (op == "section") {
            need(2);
            const int section = SectionIndex(t[1]);
            // The centre is only selected, whereas any other section gets a new grid and has to be
            // marked as made here.
            if (section == kC) {
                m_doc.SelectSection(kC);
            } else {
                m_doc.NewSectionGrid(section);
                m_doc.m_bSectionMade[section] = 1;
            }
        } else if (op == "fill") {
            need(2);
            // The section's list also holds lines, text and other objects, so the cast picks out
            // the cells. GetNext moves p on, and p becomes null after the last entry.
            for (POSITION p = m_doc.m_pCurList->GetHeadPosition(); p;)
                if (auto* pic = dynamic_cast<CPic*>(m_doc.m_pCurList->GetNext(p)))
                    Terrain(*pic, std::stoi(t[1]), '.');
        } else if (op == "cell") {
            need(4);
            Terrain(Cell(t[1], t[2]), std::stoi(t[3]), t.size() > 4 ? t[4][0] : '.');
        } else if (op == "over") {
            need(5);
            // The fifth field is the map code, and an optional sixth gives the quarter turns.
            Overlay(Cell(t[1], t[2]), t[3].c_str(), t[4][0], t.size() > 5 ? std::stoi(t[5]) : 0);
        } else if (op == "custom") {
            need(4);
            CPic& pic = Cell(t[1], t[2]);
            Overlay(pic, t[3].c_str(), '.', 0);
            pic.m_bCustom = 1;
        } else if (op == "hrun" || op == "vrun") {
            Runs(t);
        } else if (op == "opening") {
            need(5);
            Overlay(Cell(t[1], t[2]), t[3].c_str(), t[4][0], 0);
        } else if (op == "joins") {
            need(4);
            Joins(std::stoi(t[1]), std::stoi(t[2]), t[3][0]);
        } else if (op == "piece") {
            Piece(t);
        } else if (op == "stroke") {
            need(5);
            // AddStroke takes no arguments, so the pen is set on the document beforehand. The
            // width, colour and style stay set for later steps.
            m_doc.m_nPenWidth = std::stoi(t[1]);
            m_doc.m_crPenColor = Colour(t[2]);
            m_doc.m_nPenStyle = std::stoi(t[3]);
            Points(*m_doc.AddStroke(), t, 4);
        } else if (op == "riverstroke") {
            Points(*m_doc.AddRiverStroke(), t, 1);
        } else if (op == "roadstroke") {
            Points(*m_doc.AddRoadStroke(), t, 1);
        } else if (op == "polygon") {
            need(5);
            m_doc.m_crPenColor = Colour(t[1]);
            CPolyRgn* polygon = m_doc.AddPolygon();
            Points(*polygon, t, 2);
            // The polygon keeps its own count beside the array, so it is filled in once Points has
            // added them all.
            polygon->m_nPoints = static_cast<int>(polygon->m_pointArray.size());
        } else if (op == "line" || op == "ellipse") {
            need(6);
            // The fields are two corner points, width, colour and style. The new object is passed
            // to the section's list, and nothing here deletes it.
            const CPoint a = Point(t[1]), b = Point(t[2]);
            const int width = std::stoi(t[3]), style = std::stoi(t[5]);
            const COLORREF colour = Colour(t[4]);
            if (op == "line")
                m_doc.m_pCurList->AddTail(new CMapLine(a.x, a.y, b.x, b.y, width, colour, style));
            else
                m_doc.m_pCurList->AddTail(new CMapCircle(a.x, a.y, b.x, b.y, width, colour, style));
        } else if (op == "text") {
            need(6);
            const CPoint at = Point(t[1]);
            const int height = std::stoi(t[5]);
            const CString text = t[2].c_str();
            // The box width is an estimate of half the height for each character: 10 characters at
            // height 20 give a box 100 wide.
            m_doc.m_pCurList->AddTail(new CMapText(at.x, at.y, text, Colour(t[3]), t[4].c_str(),
                                                   at.x, at.y, at.x + height * text.GetLength() / 2,
                                                   at.y + height, "Times New Roman", height, 400,
                                                   FALSE, FALSE, FALSE));
        } else if (op == "encounter") {
            need(4);
            const CPoint at = Point(t[1]);
            m_doc.m_pCurList->AddTail(new CMapEncounter(
                at.x, at.y, "", RGB(128, 0, 0), at.x, at.y, at.x + 20, at.y + 20, "Times New Roman",
                20, 700, FALSE, FALSE, FALSE, t[2].c_str(), t[3].c_str()));
        } else if (op != "map") {
            // A "map" line passes through without effect, because WriteSample takes the name from
            // it.
            throw std::runtime_error("unknown step " + op);
        }
    }

private:
    CPic& CellAt(int row, int column) {
        // The column needs its own check: without it, column kColumns of row 0 would quietly give
        // the first cell of row 1.
        if (row < 0 || row >= CCartolinDoc::kRows || column < 0 || column >= CCartolinDoc::kColumns)
            throw std::runtime_error("no such cell");
        // Counts on the cells standing at the head of the list, row by row. The steps here add
        // other objects at the tail, which leaves these positions unchanged.
        POSITION p = m_doc.m_pCurList->FindIndex(row * CCartolinDoc::kColumns + column);
        auto* pic = p ? dynamic_cast<CPic*>(m_doc.m_pCurList->GetAt(p)) : nullptr;
        if (!pic)
            throw std::runtime_error("the section has no such cell");
        return *pic;
    }
    CPic& Cell(const std::string& row, const std::string& column) {
        return CellAt(std::stoi(row), std::stoi(column));
    }

    // Sets the picture, its index, the preloaded mark and the code together, since they describe
    // one tile and must agree.
    static void Terrain(CPic& pic, int preload, char code) {
        pic.m_strFile = PreloadedTile(preload);
        pic.m_bPreloaded = 1;
        pic.m_nPreloadIndex = preload;
        pic.m_cCode = code;
    }

    static void Overlay(CPic& pic, const CString& file, char code, int turns) {
        // An overlay over a wall stands on the floor.
        if (IsWall(pic.m_nPreloadIndex))
            pic.m_nPreloadIndex = 20;
        // The picture now comes from a named file, while m_nPreloadIndex goes on naming the ground
        // beneath: a cell on 21 changes to 20, but one that is not a wall keeps its index.
        pic.m_strFile = file;
        pic.m_bPreloaded = 0;
        pic.m_cCode = code;
        pic.m_nQuarterTurns = turns;
    }

    // "hrun ROW KIND" fills a whole row; "vrun COLUMN FIRST LAST KIND" fills part of a column,
    // both ends included. KIND is a position in the table below, 0 to 2.
    void Runs(const std::vector<std::string>& t) {
        static const struct {
            int preload;
            const char* file;
            char code;
        } kinds[3] = {{21, "wall1a.BMP", '0'}, {48, "Wall2a.BMP", '1'}, {49, "Wall3a.BMP", '2'}};
        auto wall = [&](CPic& pic, int kind) {
            Terrain(pic, kinds[kind].preload, kinds[kind].code);
            // Terrain has just set the preloaded tile's own picture, so the wall's file must be
            // put in after that call.
            pic.m_strFile = kinds[kind].file;
        };
        if (t[0] == "hrun") {
            const int row = std::stoi(t[1]), kind = std::stoi(t[2]);
            for (int column = 0; column < CCartolinDoc::kColumns; ++column)
                wall(CellAt(row, column), kind);
        } else {
            const int column = std::stoi(t[1]), kind = std::stoi(t[4]);
            for (int row = std::stoi(t[2]); row <= std::stoi(t[3]); ++row)
                wall(CellAt(row, column), kind);
        }
    }

    // A pane of 5 x 5 cells: the outline and a cross, so that its pieces
    // show every join.
    void Joins(int top, int left, char code) {
        static const char* pane[5] = {"#####", "#.#.#", "#####", "#.#.#", "#####"};
        const char* base = code == 'b' ? "wall.bmp" : code == 'f' ? "fence.bmp" : "wood.bmp";
        // Places outside the pane count as empty, so its outer pieces never join to whatever
        // stands next to them on the map.
        auto on = [&](int r, int c) {
            return r >= 0 && r < 5 && c >= 0 && c < 5 && pane[r][c] == '#';
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                if (!on(r, c))
                    continue;
                // Each filled neighbour adds one bit: above 1, right 2, below 4, left 8. The top
                // left corner gets 2 + 4 = 6, the middle of the top side 2 + 4 + 8 = 14, and the
                // centre 15. The sum selects the file name's prefix.
                const int sum = (on(r - 1, c) ? 1 : 0) + (on(r, c + 1) ? 2 : 0) +
                                (on(r + 1, c) ? 4 : 0) + (on(r, c - 1) ? 8 : 0);
                Overlay(CellAt(top + r, left + c), CString(WallPiecePrefix(sum)) + base, code, 0);
            }
    }

    // A river or road piece as the River and Road buttons make one: at a map
    // point, through one of the tool's masks, of one of its sizes:
    // "piece river X,Y MASK SIZE" or "piece road X,Y MASK".
    void Piece(const std::vector<std::string>& t) {
        const bool river = t.size() > 1 && t[1] == "river";
        if (t.size() < (river ? 5u : 4u) || (!river && t[1] != "road"))
            throw std::runtime_error(
                "a piece is \"piece river X,Y MASK SIZE\" or \"piece road X,Y MASK\"");
        const CPoint at = Point(t[2]);
        const int mask = std::stoi(t[3]);
        // Only rivers come in several sizes; a road piece has one fixed size, so its line needs
        // one field less.
        const int size = river ? std::stoi(t[4]) : kRoadPieceSize;
        auto among = [](const std::array<int, 5>& values, int value) {
            return std::find(values.begin(), values.end(), value) != values.end();
        };
        // Masks and sizes are held to the editor's own lists, so a recipe cannot ask for a piece
        // that the buttons do not offer.
        if (!among(river ? kRiverPieceMasks : kRoadPieceMasks, mask) ||
            (river && !among(kRiverPieceSizes, size)))
            throw std::runtime_error("no " + t[1] + " piece has mask " + t[3] + " and size " +
                                     std::to_string(size));
        m_doc.m_pCurList->AddTail(new CRivRoad(river ? "river.BMP" : "road.BMP", mask, at.x, at.y,
                                               at.x + size, at.y + size, nullptr,
                                               river ? kTypeRiverPiece : kTypeRoadPiece));
    }

    // The argument first is the position of the first point, after the step's other fields.
    // FinishStroke comes once all points are in.
    static void Points(CStroke& stroke, const std::vector<std::string>& t, std::size_t first) {
        for (std::size_t i = first; i < t.size(); ++i)
            stroke.m_pointArray.push_back(Point(t[i]));
        stroke.FinishStroke();
    }

    CCartolinDoc& m_doc;
};

void WriteSample(const CString& recipePath, const CString& savedFolder) {
    std::ifstream in(vyx::NativePath(recipePath));
    if (!in)
        throw std::runtime_error("cannot read " + datagen::Shown(recipePath));
    CCartolinDoc doc;
    // The document has to be set up before the builder touches it, since the steps expect a
    // current section with its cells.
    if (!doc.OnNewDocument())
        throw std::runtime_error("cannot make a map");
    RecipeBuilder builder(doc);
    std::string line, name;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so that the number in an error
        // matches the recipe in a text editor.
        ++number;
        // Recipes may have Windows line ends. Left in place, the carriage return would join the
        // last field, and "section NW" would match no section.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto tokens = Tokens(line);
        // The name becomes the file name of the saved map; if there are several "map" lines, the
        // last one counts.
        if (tokens[0] == "map" && tokens.size() > 1)
            name = tokens[1];
        try {
            builder.Step(tokens);
        } catch (const std::exception& error) {
            throw std::runtime_error(datagen::Shown(recipePath) + ":" + std::to_string(number) +
                                     ": " + error.what());
        }
    }
    if (name.empty())
        throw std::runtime_error(datagen::Shown(recipePath) + ": no map name");
    // A recipe may end in any section, so the centre is made current again before the map is
    // saved.
    doc.SelectSection(kC);
    if (!doc.OnSaveDocument(savedFolder + "/" + name.c_str()))
        throw std::runtime_error("cannot write " + name);
}

void WriteSampleMaps(const datagen::Folders& folders) {
    const CString saved = folders.install + "/Map/Saved";
    datagen::MakeFolders(saved);
    // The recipes are built one after the other, each with a new document; an error in the first
    // stops the second from being written.
    for (const char* recipe : {"Greywater Vale.txt", "Saltmere Keep.txt"})
        WriteSample(folders.source + "/maps/" + recipe, saved);
}

datagen::RegisterGenerator registerSampleMaps("sample maps", WriteSampleMaps);

} // namespace
