/*
 * Parses monster text files into CMon records. ReadMonsterFolder gathers the files, passes each to
 * ReadMonsterFile and then checks ids and names across all of them. ReadMonsterFile goes through
 * one file line by line, collects a key and its value until the field is over, and gives the pair
 * to SetField, which fills the newest record. A "name" field opens a new record, so it has to come
 * first for each monster. Reader keeps the file name and line that a parse error reports.
 */
#include "tools/datagen/monster_source.h"

#include "monsters/mon_rules.h"
#include "monsters/terrain_table.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace datagen {

namespace {

// The labels of the special attack and defense flags, by flag index.
const std::map<std::string, int>& SpecialFlagIndexes() {
    // Keys must be in lower case, because SetField lowers a label before it looks it up. They may
    // contain commas but no semicolon, which separates labels in the source. Indexes 18 and 19
    // have no label, so a source file cannot set them.
    static const std::map<std::string, int> indexes = {
        {"blood drain", 0},
        {"breath weapon > 20", 1},
        {"breath weapon <= 20", 2},
        {"causes disease", 3},
        {"energy drain", 4},
        {"level 3 or greater spells", 5},
        {"level 2 or lower spells", 6},
        {"special magical attack form, unlisted", 7},
        {"possesses magical items usable against pcs", 8},
        {"missile weapons", 9},
        {"special non-magical attack form, unlisted", 10},
        {"paralysis", 11},
        {"petrification", 12},
        {"poison", 13},
        {"psionic devotions", 14},
        {"psionic sciences", 15},
        {"swallows whole", 16},
        {"weakness or fear", 17},
        {"invisible at will", 20},
        {"hit only by magical/silver weapons", 21},
        {"regeneration", 22},
        {"special defense form", 23},
        {"immunity to any spell", 24},
        {"immunity to any weapon (including 1/2 dmg)", 25},
    };
    return indexes;
}

// Strips blanks, tabs and carriage returns at both ends but not line feeds. Text made only of
// these characters gives an empty string.
std::string Trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Works on its own copy of the text. The characters pass through unsigned char because tolower is
// undefined for negative values, which bytes above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Parts are trimmed and empty ones dropped, so doubled separators do no harm: "18  C" split at
// blanks still gives two parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) {
        part = Trim(part);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// Holds the position for error messages and turns text into numbers. It does not read the file
// itself; ReadMonsterFile does that and sets the line before an error can arise.
class Reader {
public:
    explicit Reader(std::string file) : m_file(std::move(file)) {}

    // Being noreturn, it lets Number end with a call to it instead of a return value.
    [[noreturn]] void Fail(const std::string& message) const {
        throw std::runtime_error(m_file + ":" + std::to_string(m_line) + ": " + message);
    }
    void SetLine(int line) { m_line = line; }
    std::string Where() const { return m_file + ":" + std::to_string(m_line); }

    int Number(const std::string& text) const {
        try {
            std::size_t used = 0;
            int value = std::stoi(text, &used);
            // stoi stops quietly at the first character it cannot use, so "12abc" gives 12 with
            // two characters used. Comparing with the full size refuses such text.
            if (used == text.size())
                return value;
        } catch (const std::exception&) {
        }
        // Reached for leftover characters and also for empty, wordy or too large input, since the
        // catch takes stoi's exceptions and falls through to here.
        Fail("not a whole number: \"" + text + "\"");
    }
    // "a-b" or "a": two numbers.
    std::pair<int, int> Range(const std::string& text) const {
        // The search starts at the second character so that a leading minus stays with the first
        // number: "-2-4" gives -2 and 4, "2-8" gives 2 and 8. The order of the two numbers is not
        // checked.
        auto dash = text.find('-', 1);
        if (dash == std::string::npos) {
            int value = Number(Trim(text));
            return {value, value};
        }
        return {Number(Trim(text.substr(0, dash))), Number(Trim(text.substr(dash + 1)))};
    }

private:
    std::string m_file;
    int m_line = 0;
};

// A blank record whose descriptive texts are empty, ready to be filled.
std::unique_ptr<CMon> BlankRecord() {
    auto mon = std::make_unique<CMon>();
    mon->SetAppearance("");
    mon->SetSpecialAttacks("");
    mon->SetSpecialDefenses("");
    mon->SetDamageText("");
    mon->SetHabitatText("");
    mon->SetEcologyText("");
    mon->SetVariantsText("");
    mon->SetManeuverClass(""); // a flier's class comes with its "fly:" line
    // Attack groups a monster does not use are all zero and say nothing.
    for (CMonAttackGroup& group : mon->m_attacks) {
        // AttacksText in the catalogue stops at the first group whose nGreatest is 0, so unused
        // groups have to be zero.
        group = CMonAttackGroup();
        group.strDescription.Empty();
    }
    return mon;
}

// Stores one field in the record. A repeated field mostly overwrites the earlier value, while
// terrains, special flags and encounters add to what is there. An unknown key or a malformed value
// ends in reader.Fail.
void SetField(Reader& reader, MonsterSource& monster, const std::string& key,
              const std::string& value) {
    CMon& mon = *monster.record;
    // The groups are dice, sides, signed bonus, fewest, greatest and description. "1d6+1 x1-2
    // Bite" gives 1, 6, "+1", 1, 2 and "Bite"; the bonus and the greatest count may be absent.
    static const std::regex attack(R"((\d+)d(\d+)([+-]\d+)?\s+x(\d+)(?:-(\d+))?\s*(.*))");
    std::smatch match;
    if (key == "name")
        mon.SetName(value.c_str());
    else if (key == "id")
        mon.m_nMonsterID = reader.Number(value);
    else if (key == "frequency") {
        static const std::map<std::string, int> named = {
            {"very rare", 4}, {"rare", 11}, {"uncommon", 20}, {"common", 65}};
        auto found = named.find(Lower(value));
        // The named words come first, and other text has to be a whole number, so "30" is accepted
        // too. Its range is not checked here; FrequencyListOf sorts out values outside 1 to 99.
        mon.m_nFrequency = found != named.end() ? found->second : reader.Number(value);
    } else if (key == "organization")
        mon.SetOrganization(value.c_str());
    else if (key == "activity")
        mon.SetActivityCycle(value.c_str());
    else if (key == "diet")
        mon.SetDiet(value.c_str());
    else if (key == "intelligence")
        mon.SetIntelligence(value.c_str());
    else if (key == "alignment")
        mon.SetAlignment(value.c_str());
    else if (key == "appearing")
        std::tie(mon.m_nAppearingMin, mon.m_nAppearingMax) = reader.Range(value);
    else if (key == "armor class")
        mon.m_nArmorClass = reader.Number(value);
    else if (key == "move")
        mon.m_nMoveLand = reader.Number(value);
    else if (key == "fly") {
        // The value is a rate and one capital letter, as in "18 C". Both are checked before either
        // is stored.
        auto parts = Split(value, ' ');
        if (parts.size() != 2 || parts[1].size() != 1 || parts[1][0] < 'A' || parts[1][0] > 'E')
            reader.Fail("fly takes a rate and a class A to E: \"" + value + "\"");
        mon.m_nMoveFly = reader.Number(parts[0]);
        mon.SetManeuverClass(parts[1].c_str());
    } else if (key == "swim")
        mon.m_nMoveSwim = reader.Number(value);
    else if (key == "burrow")
        mon.m_nMoveBurrow = reader.Number(value);
    else if (key == "climb")
        mon.m_nMoveClimb = reader.Number(value);
    else if (key == "web")
        mon.m_nMoveWeb = reader.Number(value);
    else if (key == "hit dice") {
        // "3", "3+2" or "1-1": the bonus keeps its sign.
        auto sign = value.find_first_of("+-", 1);
        // Without a sign, substr takes the whole value and the bonus stays 0. The search for the
        // sign skips the first character, so for "3+2" it stands at index 1.
        mon.m_nHitDice = reader.Number(Trim(value.substr(0, sign)));
        mon.m_nHitDiceBonus = 0;
        if (sign != std::string::npos) {
            // The number after the sign is read without it and negated for a minus, so "1-1"
            // stores 1 and -1.
            int bonus = reader.Number(Trim(value.substr(sign + 1)));
            mon.m_nHitDiceBonus = value[sign] == '-' ? -bonus : bonus;
        }
    } else if (key == "thac0")
        mon.m_nTHAC0 = reader.Number(value);
    else if (key.rfind("attack ", 0) == 0) {
        // "attack " is seven characters long, and the rest of the key is the group's number.
        // Groups count from 1 in the source and from 0 in the array, so "attack 2" fills
        // m_attacks[1].
        int group = reader.Number(key.substr(7));
        if (group < 1 || group > CMon::kAttackGroupCount)
            reader.Fail("attack groups are numbered 1 to 10");
        if (!std::regex_match(value, match, attack))
            reader.Fail("an attack is \"1d6+1 x1-2 Bite\": \"" + value + "\"");
        CMonAttackGroup& g = mon.m_attacks[group - 1];
        g.nDice = reader.Number(match[1]);
        g.nSides = reader.Number(match[2]);
        // The comparison yields 1 for a plus and 0 for a minus, so "+1" is read as "1" while "-1"
        // keeps its sign. No bonus means 0.
        g.nBonus = match[3].matched
                       ? reader.Number(std::string(match[3]).substr(match[3].str()[0] == '+'))
                       : 0;
        g.nFewest = reader.Number(match[4]);
        // A single count such as "x2" serves as both fewest and greatest.
        g.nGreatest = match[5].matched ? reader.Number(match[5]) : g.nFewest;
        g.strDescription = std::string(match[6]).c_str();
    } else if (key == "magic resistance")
        mon.m_nMagicResistance = reader.Number(value);
    else if (key == "size") {
        for (char c : value) {
            // strchr also finds the zero that ends the letter string, so a zero byte in the value
            // needs a test of its own.
            if (!std::strchr(monsters::kSizeLetters, c) || c == '\0')
                reader.Fail("sizes are the letters T S M L H G: \"" + value + "\"");
        }
        // Written as the editor writes it, so the sample opens unchanged.
        mon.SetSize(("X" + value).c_str());
    } else if (key == "morale")
        std::tie(mon.m_nMoraleLow, mon.m_nMoraleHigh) = reader.Range(value);
    else if (key == "xp")
        mon.m_nXP = reader.Number(value);
    else if (key == "treasure") {
        for (const std::string& item : Split(value, ',')) {
            auto parts = Split(item, ' ');
            if (parts.size() != 2 || parts[0].size() != 1 || parts[0][0] < 'A' || parts[0][0] > 'Z')
                reader.Fail("treasure is \"A 1, C 2\": \"" + value + "\"");
            // The letter's distance from 'A' is the index: "A 1, C 2" sets index 0 to 1 and index
            // 2 to 2. If a letter is repeated, the last count stays.
            mon.m_nTreasure[parts[0][0] - 'A'] = reader.Number(parts[1]);
        }
    } else if (key == "terrains") {
        for (const std::string& name : Split(value, ',')) {
            // One name can stand for several flags, and each of them is set. Setting a flag twice
            // changes nothing, so names may overlap.
            auto flags = monsters::TerrainFlagsNamed(name.c_str());
            if (!flags)
                reader.Fail("unknown climate or terrain \"" + name + "\"");
            for (int flag : *flags)
                mon.m_nTerrain[flag] = 1;
        }
    } else if (key == "special attacks" || key == "special defenses") {
        // Both fields share one table of labels, and kFirstDefenseFlag tells the kinds apart. A
        // label that exists but belongs to the other field is refused like an unknown one.
        bool defense = key == "special defenses";
        for (const std::string& label : Split(value, ';')) {
            auto found = SpecialFlagIndexes().find(Lower(label));
            if (found == SpecialFlagIndexes().end() ||
                (found->second >= CMon::kFirstDefenseFlag) != defense)
                reader.Fail("not a " + key.substr(0, key.size() - 1) + ": \"" + label + "\"");
            mon.m_nSpecialFlags[found->second] = 1;
        }
    } else if (key == "special attacks text")
        mon.SetSpecialAttacks(value.c_str());
    else if (key == "special defenses text")
        mon.SetSpecialDefenses(value.c_str());
    else if (key == "picture")
        mon.SetBitmapName(value.c_str());
    else if (key == "shape")
        monster.shape = value;
    else if (key == "appearance")
        mon.SetAppearance(value.c_str());
    else if (key == "combat")
        mon.SetDamageText(value.c_str());
    else if (key == "habitat")
        mon.SetHabitatText(value.c_str());
    else if (key == "ecology")
        mon.SetEcologyText(value.c_str());
    else if (key == "variants")
        mon.SetVariantsText(value.c_str());
    else if (key == "line breaks") {
        // This only marks the monster. The texts are converted once the whole file is read,
        // because text fields may still follow this line.
        if (Lower(value) == "ff lf")
            monster.breakWithFF = true;
        else if (Lower(value) != "cr lf")
            reader.Fail("line breaks are \"CR LF\" or \"FF LF\": \"" + value + "\"");
    } else if (key == "encounters") {
        for (const std::string& name : Split(value, ','))
            mon.m_arrEncounters.Add(name.c_str());
    } else
        reader.Fail("unknown field \"" + key + "\"");
}

// Older catalogue files break their lines with 0xFF and one more byte; a
// monster marked so stores every line break of its texts that way.
void BreakWithFF(CMon& mon) {
    auto convert = [](CString text) {
        std::string bytes = text.str();
        // Only the CR is replaced and the line feed stays as the second byte, so the length does
        // not change and the search can go on two bytes further.
        for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
             at = bytes.find("\r\n", at + 2))
            bytes[at] = '\xFF';
        return CString(std::move(bytes));
    };
    mon.SetAppearance(convert(mon.GetAppearance()));
    mon.SetDamageText(convert(mon.GetDamageText()));
    mon.SetHabitatText(convert(mon.GetHabitatText()));
    mon.SetEcologyText(convert(mon.GetEcologyText()));
    mon.SetVariantsText(convert(mon.GetVariantsText()));
    mon.SetSpecialAttacks(convert(mon.GetSpecialAttacks()));
    mon.SetSpecialDefenses(convert(mon.GetSpecialDefenses()));
}

} // namespace

// Keeps one field open at a time in key, value and keyLine. An empty key means that no field is
// open.
std::vector<MonsterSource> ReadMonsterFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    Reader reader(path.filename().string());
    std::vector<MonsterSource> monsters;

    // A field's value, with its continuation lines: lines that start with a
    // blank join the value with one blank; one holding only "." ends a
    // paragraph (a stored line break).
    std::string key, value;
    int keyLine = 0;
    // Stores the open field and closes it. Clearing the key makes a second call harmless, as
    // happens with several empty lines in a row.
    auto finish = [&] {
        if (key.empty())
            return;
        // Errors point to the line on which the field starts, even if the fault lies in a
        // continuation line.
        reader.SetLine(keyLine);
        if (key == "name") {
            // The record is created here and SetField below then gives it its name. The stored
            // place is that of the name line, which later errors about this monster report.
            monsters.push_back({BlankRecord(), "", reader.Where()});
        } else if (monsters.empty()) {
            reader.Fail("a monster starts with its \"name:\" line");
        }
        SetField(reader, monsters.back(), key, value);
        key.clear();
    };
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Files with CR LF line ends can leave a CR at the end of each line, which would otherwise
        // hide that a line is empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            std::string part = Trim(line);
            if (key.empty()) {
                reader.SetLine(number);
                reader.Fail("a continuation line without a field");
            }
            // The joining blank is left out at the start of the value and after a break. "Big"
            // followed by "and red", "." and "It sleeps." gives "Big and red", CR LF, "It sleeps."
            if (part == ".")
                value += "\r\n";
            else if (!part.empty())
                value += (value.empty() || value.ends_with("\r\n") ? "" : " ") + part;
            continue;
        }
        // This comes before the test for empty lines and comments, so those end a field as well,
        // and a continuation line after one of them is an error.
        finish();
        if (Trim(line).empty() || line[0] == '#')
            continue;
        // The first colon ends the key, so the value may contain further colons.
        auto colon = line.find(':');
        if (colon == std::string::npos) {
            reader.SetLine(number);
            reader.Fail("a line is \"field: value\"");
        }
        key = Lower(Trim(line.substr(0, colon)));
        value = Trim(line.substr(colon + 1));
        keyLine = number;
    }
    // No further line follows to close the last field, so it is stored here.
    finish();
    for (MonsterSource& monster : monsters) {
        if (monster.breakWithFF)
            BreakWithFF(*monster.record);
    }
    return monsters;
}

std::vector<MonsterSource> ReadMonsterFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes each run read the files alike, so a duplicate
    // is reported at the same place every time.
    std::sort(files.begin(), files.end());
    std::vector<MonsterSource> all;
    for (const auto& file : files) {
        // The monsters are moved because each owns its record.
        for (MonsterSource& monster : ReadMonsterFile(file))
            all.push_back(std::move(monster));
    }
    // Ids have to be unique because they name the record files and number the help topics. The
    // error names the later of the two monsters in reading order.
    std::set<int> ids;
    std::set<std::string> names;
    for (const MonsterSource& monster : all) {
        if (!ids.insert(monster.record->m_nMonsterID).second)
            throw std::runtime_error(monster.where + ": the id is used twice");
        // Names are compared in lower case, so two that differ only in the case of plain letters
        // count as the same.
        if (!names.insert(Lower(monster.record->GetName().str())).second)
            throw std::runtime_error(monster.where + ": the name is used twice");
    }
    // The ids are known to differ by now, so the order is fully settled and a stable sort is not
    // needed.
    std::sort(all.begin(), all.end(), [](const MonsterSource& a, const MonsterSource& b) {
        return a.record->m_nMonsterID < b.record->m_nMonsterID;
    });
    return all;
}

} // namespace datagen
