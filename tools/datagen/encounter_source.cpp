/*
 * Parses the sample-encounter text files in two passes: ReadLines turns a file into trimmed key
 * and value lines, and Blocks groups these into one object per opening line. Each public reader
 * supplies two callbacks, one that starts an object and one that stores a further field in it. The
 * field setters hand their text to small regex parsers that must match the whole value, so a
 * misspelt field or a malformed value stops the read. Every Line carries its file name and line
 * number, which Fail puts before the message. Only template files give indentation a meaning
 * beyond the opening line: there it ties a field to the latest leader.
 */
#include "tools/datagen/encounter_source.h"

#include "monsters/terrain_table.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace datagen {

namespace {

// Strips spaces, tabs and carriage returns from both ends, so a file with CRLF line ends reads the
// same as one with LF. Text made only of these characters comes back empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Cuts the text at each separator and trims the parts. With keepEmpty the position of a part is
// meaningful, as in the "|" rows; without it, stray separators in a list do no harm.
std::vector<std::string> Split(const std::string& text, char separator, bool keepEmpty) {
    std::vector<std::string> parts;
    // The added separator makes getline deliver an empty last part: "a|" is read as "a||" and
    // gives "a" and "", where "a|" alone would give just "a".
    std::stringstream in(text + separator);
    std::string part;
    while (std::getline(in, part, separator)) {
        part = Trim(part);
        if (keepEmpty || !part.empty())
            parts.push_back(part);
    }
    return parts;
}

// One "field: value" line of a file, with its indentation.
struct Line {
    std::string key;
    std::string value;
    // True when the raw line begins with at least two spaces; one space or a tab does not count.
    bool indented = false;
    // File name and line number, such as "traps.txt:12", for error messages.
    std::string where;
};

// Reads the whole file before any field is interpreted. Blank lines and lines whose first visible
// character is "#" are dropped; a "#" further along stays part of the value.
std::vector<Line> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::vector<Line> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counted before any line is skipped, so the number in a message matches the one an editor
        // shows.
        ++number;
        const std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        // The first colon divides the line, so a value may hold colons of its own. Nothing after
        // the colon gives an empty value, which is left to the field's parser to accept or refuse.
        const auto colon = trimmed.find(':');
        const std::string where = path.filename().string() + ":" + std::to_string(number);
        if (colon == std::string::npos)
            throw std::runtime_error(where + ": a line needs \"field: value\"");
        // Indentation has to be tested on the untrimmed text; rfind with position 0 looks at the
        // start of the line only.
        lines.push_back({Trim(trimmed.substr(0, colon)), Trim(trimmed.substr(colon + 1)),
                         text.rfind("  ", 0) == 0, where});
    }
    return lines;
}

[[noreturn]] void Fail(const Line& line, const std::string& message) {
    throw std::runtime_error(line.where + ": " + message);
}

// The regex has to match the whole text because stoi alone would read "12 gp" as 12 and ignore the
// rest.
int Number(const Line& line, const std::string& text) {
    static const std::regex number(R"(-?\d+)");
    if (!std::regex_match(text, number))
        Fail(line, "\"" + text + "\" is no number");
    return std::stoi(text);
}

// "2-8" or "3".
std::pair<int, int> Range(const Line& line, const std::string& text) {
    // The dash between the numbers is separate from either number's sign: "2-8" gives 2 and 8, and
    // "-1-3" gives -1 and 3.
    static const std::regex range(R"((-?\d+)\s*(?:-\s*(-?\d+))?)");
    std::smatch m;
    if (!std::regex_match(text, m, range))
        Fail(line, "\"" + text + "\" is no range");
    const int low = std::stoi(m[1]);
    // A lone number is both ends of the range, so "3" gives {3, 3}.
    return {low, m[2].matched ? std::stoi(m[2]) : low};
}

// "4+2" or "4".
std::pair<int, int> HitDice(const Line& line, const std::string& text) {
    static const std::regex dice(R"((\d+)\s*(?:\+\s*(\d+))?)");
    std::smatch m;
    if (!std::regex_match(text, m, dice))
        Fail(line, "\"" + text + "\" is no hit dice");
    // The bonus is 0 when no "+" part is given: "4+2" gives {4, 2} and "4" gives {4, 0}. Only a
    // plus is understood, so "1-1" is refused.
    return {std::stoi(m[1]), m[2].matched ? std::stoi(m[2]) : 0};
}

// "50%" or "30% per 10".
std::pair<int, int> Odds(const Line& line, const std::string& text) {
    static const std::regex odds(R"((\d+)%\s*(?:per\s+(\d+))?)");
    std::smatch m;
    if (!std::regex_match(text, m, odds))
        Fail(line, "\"" + text + "\" is no odds (\"50%\" or \"30% per 10\")");
    // The second number is 0 when there is no "per" part: "30% per 10" gives {30, 10} and "50%"
    // gives {50, 0}.
    return {std::stoi(m[1]), m[2].matched ? std::stoi(m[2]) : 0};
}

// Appends to the list, so a field given on several lines adds up instead of replacing what came
// before.
void AddList(CStringArray& list, const std::string& text) {
    for (const std::string& name : Split(text, ';', false))
        list.Add(name.c_str());
}

// CWeaponRows is passed by value but holds pointers, so the Add calls reach the owner's own lists.
// One row adds one entry to each of the four lists, blanks included; this keeps equal indexes on
// the same row.
void AddWeaponRow(const Line& line, CWeaponRows rows) {
    // Empty parts are kept so that the percentage stays fourth: "club | | | 40" is a valid row
    // with blank second and third weapons.
    const auto parts = Split(line.value, '|', true);
    if (parts.size() != 4 || parts[0].empty())
        Fail(line, "a weapon row is \"first | second | third | percent\"");
    rows.weapon1->Add(parts[0].c_str());
    rows.weapon2->Add(parts[1].c_str());
    rows.weapon3->Add(parts[2].c_str());
    rows.percents->Add(static_cast<DWORD>(Number(line, parts[3])));
}

void SetLetters(const Line& line, std::array<int, 26>& counts) {
    static const std::regex letter(R"(([A-Z])\s+(\d+))");
    for (const std::string& part : Split(line.value, ',', false)) {
        std::smatch m;
        if (!std::regex_match(part, m, letter))
            Fail(line, "treasure is \"C 1, Q 2\"");
        // The letter's place in the alphabet is the index: "C 1, Q 2" sets counts[2] to 1 and
        // counts[16] to 2. Letters not named keep their count, and a letter named twice keeps the
        // last one. The regex admits A to Z only, which keeps the index below 26.
        counts[static_cast<std::size_t>(m.str(1)[0] - 'A')] = std::stoi(m[2]);
    }
}

// Builds one item from four or five "|" parts. The item stays in a unique_ptr until every part has
// been parsed, so a Fail on the way frees it and the encounter never holds a half-filled item.
void AddItem(const Line& line, CEnc& encounter) {
    const auto parts = Split(line.value, '|', true);
    if (parts.size() < 4 || parts.size() > 5 || parts[0].empty())
        Fail(line, "an item is \"name | odds% | fewest-most | gold gp [| per N]\"");
    auto item = std::make_unique<CItem>();
    item->m_strName = parts[0].c_str();
    // Only the percentage is taken here; the number of monsters comes from the optional fifth
    // part.
    item->m_nPercent = Odds(line, parts[1]).first;
    const auto [fewest, most] = Range(line, parts[2]);
    item->m_nNumber = fewest;
    item->m_nMaxNumber = most;
    static const std::regex gold(R"((\d+)\s*gp)");
    std::smatch m;
    if (!std::regex_match(parts[3], m, gold))
        Fail(line, "an item's value is \"12 gp\"");
    item->m_nGoldValue = std::stoi(m[1]);
    if (parts.size() == 5) {
        static const std::regex per(R"(per\s+(\d+))");
        if (!std::regex_match(parts[4], m, per))
            Fail(line, "\"per N\" expected");
        item->m_nPerMonsters = std::stoi(m[1]);
    }
    // The list takes a raw pointer, so the unique_ptr gives the item up at this point.
    encounter.m_items.Add(item.release());
}

// Stores one indented line in the leader. A field that is not given keeps the value CLeader starts
// with, and a repeated plain field overwrites the earlier one, while the list fields and weapon
// rows grow.
void SetLeaderField(const Line& line, CLeader& leader) {
    const std::string& key = line.key;
    const std::string& value = line.value;
    if (key == "type") {
        leader.m_strMonsterType = value.c_str();
    } else if (key == "class") {
        leader.m_strClass = value.c_str();
    } else if (key == "odds") {
        std::tie(leader.m_nPercent, leader.m_nPerMonsters) = Odds(line, value);
    } else if (key == "appearing") {
        std::tie(leader.m_nMinAppearing, leader.m_nMaxAppearing) = Range(line, value);
    } else if (key == "levels") {
        const auto ranges = Split(value, ',', false);
        if (ranges.empty() || ranges.size() > 3)
            Fail(line, "one to three level ranges");
        // Pairs the six separate members as three from-to ranges so the loop can fill them by
        // index. "1-3, 5" sets the first range to 1 and 3 and the second to 5 and 5, and leaves
        // the third untouched.
        int* bounds[3][2] = {{&leader.m_nLevelFrom1, &leader.m_nLevelTo1},
                             {&leader.m_nLevelFrom2, &leader.m_nLevelTo2},
                             {&leader.m_nLevelFrom3, &leader.m_nLevelTo3}};
        for (std::size_t i = 0; i < ranges.size(); ++i)
            std::tie(*bounds[i][0], *bounds[i][1]) = Range(line, ranges[i]);
    } else if (key == "armor class") {
        leader.m_nArmorClass = Number(line, value);
    } else if (key == "thac0") {
        leader.m_nThac0 = Number(line, value);
    } else if (key == "hit dice") {
        std::tie(leader.m_nHitDice, leader.m_nHitDiceBonus) = HitDice(line, value);
    } else if (key == "xp") {
        leader.m_nXp = Number(line, value);
    } else if (key == "damage") {
        leader.m_strDamage = value.c_str();
    } else if (key == "treasure text") {
        leader.m_strTreasureText = value.c_str();
    } else if (key == "gold") {
        leader.m_nTreasureGold = Number(line, value);
    } else if (key == "weapon") {
        AddWeaponRow(line, leader.WeaponRows());
    } else if (key == "armor") {
        AddList(leader.m_armor, value);
    } else if (key == "equipment") {
        AddList(leader.m_equipment, value);
    } else if (key == "spells") {
        AddList(leader.m_spells, value);
    } else if (key == "may be replaced") {
        // Only the exact word "yes" sets the flag; other text, "Yes" included, clears it.
        leader.m_bMayBeReplaced = value == "yes" ? 1 : 0;
    } else {
        Fail(line, "unknown leader field \"" + key + "\"");
    }
}

// Stores one unindented line in the encounter itself. The "name" and "leader" lines never get
// here, as Blocks and ReadTemplateFile take them first.
void SetTemplateField(const Line& line, CEnc& encounter) {
    const std::string& key = line.key;
    const std::string& value = line.value;
    if (key == "monsters") {
        AddList(encounter.m_monsters, value);
    } else if (key == "appearing") {
        std::tie(encounter.m_nMinAppearing, encounter.m_nMaxAppearing) = Range(line, value);
    } else if (key == "treasure") {
        SetLetters(line, encounter.m_letterCounts);
    } else if (key == "gold") {
        encounter.m_nTreasureGold = Number(line, value);
    } else if (key == "treasure text") {
        encounter.m_strTreasureText = value.c_str();
    } else if (key == "traps") {
        AddList(encounter.m_traps, value);
    } else if (key == "weapon") {
        AddWeaponRow(line, encounter.WeaponRows());
    } else if (key == "item") {
        AddItem(line, encounter);
    } else {
        Fail(line, "unknown template field \"" + key + "\"");
    }
}

// Splits the lines into blocks that start at `first`.
template <class Block>
std::vector<Block> Blocks(const std::vector<Line>& lines, const char* first,
                          const std::function<void(const Line&, Block&)>& field,
                          const std::function<void(const Line&, Block&)>& start) {
    std::vector<Block> blocks;
    for (const Line& line : lines) {
        // An indented line with the same key does not open a block but goes to the field callback,
        // so a sub-block may use that key for itself.
        if (line.key == first && !line.indented) {
            // The new element is only default-made, which for a unique_ptr means null. The start
            // callback must therefore create the object before any field callback uses it.
            blocks.emplace_back();
            start(line, blocks.back());
        } else if (blocks.empty()) {
            Fail(line, std::string("a block starts with \"") + first + ":\"");
        } else {
            field(line, blocks.back());
        }
    }
    return blocks;
}

} // namespace

std::vector<std::unique_ptr<CEnc>> ReadTemplateFile(const std::filesystem::path& path) {
    using Block = std::unique_ptr<CEnc>;
    return Blocks<Block>(
        ReadLines(path), "name",
        [](const Line& line, Block& encounter) {
            // An unindented "leader" line opens a sub-block by adding a leader that has just its
            // name; the indented lines after it fill that leader in place.
            if (line.key == "leader" && !line.indented) {
                auto* leader = new CLeader;
                leader->m_strName = line.value.c_str();
                encounter->m_leaders.Add(leader);
            } else if (line.indented) {
                if (encounter->m_leaders.IsEmpty())
                    Fail(line, "an indented line belongs to a leader");
                // The latest leader gets the line, even when unindented template fields stand in
                // between.
                SetLeaderField(line, EntryAt<CLeader>(encounter->m_leaders,
                                                      encounter->m_leaders.GetUpperBound()));
            } else {
                SetTemplateField(line, *encounter);
            }
        },
        [](const Line& line, Block& encounter) {
            encounter = std::make_unique<CEnc>();
            encounter->m_strName = line.value.c_str();
        });
}

// Passes each value to the trap as text, with no parsing of numbers or dice here.
std::vector<std::unique_ptr<CTrap>> ReadTrapFile(const std::filesystem::path& path) {
    using Block = std::unique_ptr<CTrap>;
    return Blocks<Block>(
        ReadLines(path), "name",
        [](const Line& line, Block& trap) {
            const CString value = line.value.c_str();
            const std::string& key = line.key;
            if (key == "location")
                trap->SetLocation(value);
            else if (key == "special effects")
                trap->SetSpecialEffects(value);
            else if (key == "saving throws")
                trap->SetSavingThrows(value);
            else if (key == "characters trapped")
                trap->SetCharactersTrapped(value);
            else if (key == "detection modifier")
                trap->SetDetectionModifier(value);
            else if (key == "damage")
                trap->SetDamage(value);
            else
                Fail(line, "unknown trap field \"" + key + "\"");
        },
        [](const Line& line, Block& trap) {
            trap = std::make_unique<CTrap>();
            trap->SetName(line.value.c_str());
        });
}

std::vector<TableRecipe> ReadTableFile(const std::filesystem::path& path) {
    return Blocks<TableRecipe>(
        ReadLines(path), "name",
        [](const Line& line, TableRecipe& table) {
            if (line.key == "activity") {
                const std::string names[3] = {"any", "day", "night"};
                auto found = std::find(std::begin(names), std::end(names), line.value);
                if (found == std::end(names))
                    Fail(line, "activity is any, day or night");
                // The position in the names array is the stored value: "any" is 0, "day" is 1 and
                // "night" is 2.
                table.activity = static_cast<int>(found - std::begin(names));
            } else if (line.key == "hit dice") {
                std::tie(table.minHitDice, table.maxHitDice) = Range(line, line.value);
            } else if (line.key == "terrains") {
                for (const std::string& name : Split(line.value, ';', false)) {
                    // One terrain name can stand for several flags, and each flag is an index into
                    // the recipe's terrain array. Names that share a flag do not clash, since the
                    // entry is just set to 1 again.
                    const auto flags = monsters::TerrainFlagsNamed(name.c_str());
                    if (!flags)
                        Fail(line, "unknown terrain \"" + name + "\"");
                    for (int flag : *flags)
                        table.terrain[static_cast<std::size_t>(flag)] = 1;
                }
            } else if (line.key == "seed") {
                table.seed = static_cast<unsigned>(Number(line, line.value));
            } else {
                Fail(line, "unknown table field \"" + line.key + "\"");
            }
        },
        [](const Line& line, TableRecipe& table) { table.name = line.value; });
}

// Keeps the template and trap names as plain text; whether they match anything is not checked
// here. A repeated "traps" line replaces the earlier list.
std::vector<SavedRecipe> ReadSavedFile(const std::filesystem::path& path) {
    return Blocks<SavedRecipe>(
        ReadLines(path), "title",
        [](const Line& line, SavedRecipe& saved) {
            if (line.key == "template")
                saved.templateName = line.value;
            else if (line.key == "seed")
                saved.seed = static_cast<unsigned>(Number(line, line.value));
            else if (line.key == "bundle")
                saved.bundle = line.value;
            else if (line.key == "traps")
                saved.traps = Split(line.value, ';', false);
            else
                Fail(line, "unknown field \"" + line.key + "\"");
        },
        [](const Line& line, SavedRecipe& saved) { saved.title = line.value; });
}

} // namespace datagen
