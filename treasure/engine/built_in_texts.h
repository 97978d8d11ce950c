#pragma once
// The program's own treasure texts: the files data/treasure/gems.tsv,
// data/treasure/texts.tsv and data/names/scroll_spells.tsv, embedded at
// build time and read once.

#include "treasure/engine/treasure_texts.h"

#include <functional>
#include <string>
#include <vector>

extern const char* const kTreasureGemsTsv;
extern const char* const kTreasureKindsTsv;
extern const char* const kScrollSpellsTsv;

// The embedded texts, read on first use.
const CTreasureTexts& BuiltInTreasureTexts();

// The cells of one row of a tab-separated text file, "\s" and "\\" undone,
// and how to give up on it ("<file>:<line>: what" as std::runtime_error).
using TextRow = std::vector<std::string>;
using TextRowFailure = std::function<void(const std::string& what)>;
using TextRowReader = std::function<void(const TextRow& cells, const TextRowFailure& fail)>;
// Calls `row` with every data row of `text`: comments ('#') and the header
// line skipped; a row of fewer than `cells` cells fails.
void ForEachTextRow(const std::string& text, const std::string& file, std::size_t cells,
                    const TextRowReader& row);

// Reads the three files' texts. Throws std::runtime_error ("<file>:<line>:
// what") on an unknown gem class, list, spell class or level, or a row
// without its cells.
CTreasureTexts ParseTreasureTexts(const std::string& gems, const std::string& kinds,
                                  const std::string& spells);
