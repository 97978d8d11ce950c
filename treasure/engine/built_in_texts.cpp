/*
 * Turns tab-separated text into lists of treasure texts. ForEachTextRow splits a text into lines
 * and cells and hands each data row to a callback, together with a function that throws an error
 * naming the file and line. ParseTreasureTexts runs it over three texts, with one callback each to
 * sort the rows into lists. BuiltInTreasureTexts does this for the embedded texts and keeps the
 * result.
 */
#include "treasure/engine/built_in_texts.h"

#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A cell with "\s" for a blank and "\\" for a backslash undone.
std::string Unescape(const std::string& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A backslash before another character, or at the end of the cell, stays as it is.
        if (cell[i] == '\\' && i + 1 < cell.size() && (cell[i + 1] == 's' || cell[i + 1] == '\\')) {
            text += cell[i + 1] == 's' ? ' ' : '\\';
            // Skips the second character of the pair, so that "\\s" becomes a backslash and an "s"
            // and is not read again as "\s".
            ++i;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// Gives -1 for text that is not wholly an int: stoi throws on "" or an overflow, and `used` shows
// up the rest in "5x". No gem class or spell level is -1, so such a cell ends in the caller's
// error.
int Number(const std::string& cell) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(cell, &used);
        return used == cell.size() ? value : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

void ForEachTextRow(const std::string& text, const std::string& file, std::size_t cells,
                    const TextRowReader& row) {
    std::istringstream in(text);
    std::string line;
    bool header = true;
    // Skipped lines count too, so the number in an error is the line's place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // getline takes off only the "\n"; a "\r" left behind would end up in the last cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // True just once, for the first line that is neither empty nor a comment.
        if (std::exchange(header, false))
            continue;
        std::vector<std::string> parts;
        std::istringstream cellsIn(line);
        // A tab at the very end adds no cell: "a\t" gives one cell, so an empty last cell counts
        // as missing.
        for (std::string cell; std::getline(cellsIn, cell, '\t');)
            parts.push_back(Unescape(cell));
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(file + ":" + std::to_string(number) + ": " + what);
        };
        if (parts.size() < cells)
            fail("expected " + std::to_string(cells) + " cells");
        row(parts, fail);
    }
}

CTreasureTexts ParseTreasureTexts(const std::string& gems, const std::string& kinds,
                                  const std::string& spells) {
    CTreasureTexts texts;
    ForEachTextRow(gems, "gems.tsv", 2, [&](const TextRow& cells, const TextRowFailure& fail) {
        // The place of a class here is the index of its list in texts.gems: 70 goes to list 2.
        static const int classes[] = {25, 50, 70, 90, 99, 100};
        const int valueClass = Number(cells[0]);
        for (std::size_t i = 0; i < texts.gems.size(); ++i)
            if (classes[i] == valueClass) {
                texts.gems[i].push_back(CString(cells[1].c_str()));
                return;
            }
        fail("no gem class " + cells[0]);
    });
    ForEachTextRow(kinds, "texts.tsv", 2, [&](const TextRow& cells, const TextRowFailure&) {
        if (cells[0] == "armor")
            texts.armorKinds.push_back(CString(cells[1].c_str()));
        else
            texts.kinds[cells[0]].push_back(CString(cells[1].c_str()));
    });
    ForEachTextRow(spells, "scroll_spells.tsv", 3,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       const int level = Number(cells[1]);
                       const CString name(cells[2].c_str());
                       if (cells[0] == "wizard" && level >= 1 && level <= 9)
                           texts.wizardSpells[static_cast<std::size_t>(level - 1)].push_back(name);
                       else if (cells[0] == "priest" && level >= 1 && level <= 7)
                           texts.priestSpells[static_cast<std::size_t>(level - 1)].push_back(name);
                       else
                           fail("no spell list " + cells[0] + " " + cells[1]);
                   });
    return texts;
}

const CTreasureTexts& BuiltInTreasureTexts() {
    // If parsing throws, the static stays uninitialised and the next call tries again.
    static const CTreasureTexts texts =
        ParseTreasureTexts(kTreasureGemsTsv, kTreasureKindsTsv, kScrollSpellsTsv);
    return texts;
}
