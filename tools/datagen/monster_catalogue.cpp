/*
 * Turns monster records into the encounter tables' frequency lists and the help text.
 * WriteFrequencyLists sorts the records into four bands with FrequencyListOf, cuts each one down
 * to a short entry and serializes one archive per band plus an index. WriteMonsterHelp joins one
 * Topic per monster, and Topic builds its lines from the small text helpers above it, which only
 * read the record. Stored texts are in code page 1252 and become UTF-8 on their way into a topic.
 * Both writers sort pointers to the records, so the caller's vector keeps its own order.
 */
#include "tools/datagen/monster_catalogue.h"

#include "monsters/mon_abbreviated.h"
#include "monsters/mon_sheet_texts.h"
#include "monsters/terrain_table.h"
#include "platform/core/collate.h"
#include "platform/ui/help_engine.h"
#include "tools/datagen/generator.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace datagen {

namespace {

// The separator goes in only once the text holds something, so a single part comes back bare and
// an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// The monster's climates and terrains, a terrain found in every climate it
// has named once.
std::string TerrainText(const CMon& mon) {
    std::vector<std::string> parts;
    for (const monsters::ClimateFreeTerrain& terrain : monsters::ClimateFreeTerrains()) {
        if (mon.m_nTerrain[terrain.flag])
            parts.push_back(terrain.name);
    }
    for (const monsters::TerrainRow& row : monsters::TerrainRows()) {
        std::vector<std::string> named;
        int climates = 0;
        for (int climate = 0; climate < monsters::kClimateCount; ++climate) {
            int flag = row.cells[climate].flag;
            // A zero flag means the row has no entry for this climate. It must not count, or a
            // terrain that exists in only some climates could never reach "(every climate)".
            if (!flag)
                continue;
            ++climates;
            if (mon.m_nTerrain[flag])
                named.push_back(std::string(monsters::kClimateNames[climate]) + " " + row.name);
        }
        // With three climates in the row, three set flags shrink to one entry and two set flags
        // give two entries such as climate plus terrain. A terrain known in a single climate keeps
        // that climate's name, hence the test for more than one.
        if (climates > 1 && static_cast<int>(named.size()) == climates)
            parts.push_back(std::string(row.name) + " (every climate)");
        else
            parts.insert(parts.end(), named.begin(), named.end());
    }
    return parts.empty() ? "Any" : Join(parts, ", ");
}

std::string Number(int value) {
    return std::to_string(value);
}

// Equal bounds shrink to one number: 1 and 1 give "1", while 2 and 8 give "2-8".
std::string Range(int low, int high) {
    return low == high ? Number(low) : Number(low) + "-" + Number(high);
}

std::string MovementText(const CMon& mon) {
    // The land rate stands first without a label and is printed even when it is 0; the other rates
    // appear only when positive. Land 12, fly 18 in class C and swim 6 read "12, Fly 18 (C), Swim
    // 6".
    std::vector<std::string> parts{Number(mon.m_nMoveLand)};
    if (mon.m_nMoveFly > 0)
        parts.push_back("Fly " + Number(mon.m_nMoveFly) + " (" + mon.GetManeuverClass().str() +
                        ")");
    const std::pair<const char*, int> others[] = {{"Swim ", mon.m_nMoveSwim},
                                                  {"Burrow ", mon.m_nMoveBurrow},
                                                  {"Climb ", mon.m_nMoveClimb},
                                                  {"Web ", mon.m_nMoveWeb}};
    for (const auto& [label, rate] : others) {
        if (rate > 0)
            parts.push_back(label + Number(rate));
    }
    return Join(parts, ", ");
}

std::string FrequencyText(int percent) {
    static const char* named[] = {"Very Rare", "Rare", "Uncommon", "Common"};
    static const int percents[] = {4, 11, 20, 65};
    // The two arrays run in parallel, so 11 finds "Rare" and gives "Rare (11%)". A percentage
    // without a name of its own, such as 30, falls through to "30%".
    for (int i = 0; i < 4; ++i) {
        if (percents[i] == percent)
            return std::string(named[i]) + " (" + Number(percent) + "%)";
    }
    return Number(percent) + "%";
}

// "8-10    Average (human) intelligence" reads "Average (human) (8-10)".
std::string IntelligenceText(const CString& stored) {
    std::string text = stored.str();
    auto blank = text.find(' ');
    // Without a blank there is no range to split from the words, so the text is passed on as it
    // stands.
    if (blank == std::string::npos)
        return text;
    auto words = text.find_first_not_of(' ', blank);
    std::string name = words == std::string::npos ? "" : text.substr(words);
    // " intelligence" with its leading blank is 13 characters long. The size test keeps a name
    // that consists of nothing else from being cut down to nothing.
    if (name.size() > 13 && name.ends_with(" intelligence"))
        name.resize(name.size() - 13);
    return name + " (" + text.substr(0, blank) + ")";
}

std::string AttacksText(const CMon& mon) {
    std::vector<std::string> parts;
    for (const CMonAttackGroup& group : mon.m_attacks) {
        // The first group with no attacks ends the list, so groups have to be filled from the
        // front to be printed.
        if (group.nGreatest == 0)
            break;
        std::string dice = Number(group.nDice) + "d" + Number(group.nSides);
        // A negative bonus brings its own minus sign, so only a positive one needs a sign added:
        // 1d6 with bonus 1 gives "1d6+1", with -1 "1d6-1".
        if (group.nBonus != 0)
            dice += (group.nBonus > 0 ? "+" : "") + Number(group.nBonus);
        std::string count = Range(group.nFewest, group.nGreatest);
        parts.push_back(dice + " x" + count + " (" + group.strDescription.str() + ")");
    }
    return Join(parts, ", ");
}

std::string FlagsText(const CMon& mon, int first, int last) {
    std::vector<std::string> parts;
    for (int flag = first; flag <= last; ++flag) {
        // Both ends of the range are included. A set flag for which SpecialAbilityName gives no
        // text is left out, which also keeps a null pointer from reaching push_back.
        if (mon.m_nSpecialFlags[flag] && SpecialAbilityName(flag))
            parts.push_back(SpecialAbilityName(flag));
    }
    return parts.empty() ? "Nil" : Join(parts, "; ");
}

std::string TreasureText(const CMon& mon) {
    std::vector<std::string> parts;
    for (int letter = 0; letter < 26; ++letter) {
        // The index is the letter's distance from 'A'. A count of 1 prints the bare letter and
        // larger counts add the number, so 1 at index 0 and 3 at index 2 read "A, C x3".
        int count = mon.m_nTreasure[letter];
        if (count == 1)
            parts.push_back(std::string(1, static_cast<char>('A' + letter)));
        else if (count > 1)
            parts.push_back(std::string(1, static_cast<char>('A' + letter)) + " x" + Number(count));
    }
    return parts.empty() ? "Nil" : Join(parts, ", ");
}

// A stored text as help paragraphs: each stored line break (CR LF, or 0xFF
// and the byte after it) starts a paragraph; a line that would read as a
// directive is escaped.
std::string Paragraphs(const CString& stored) {
    std::string text;
    std::string line;
    // Ends the paragraph collected so far. An empty line adds nothing, so several stored breaks in
    // a row do not leave empty paragraphs behind.
    auto flush = [&] {
        if (line.empty())
            return;
        // Only the first character is tested. This has to happen before the blank line is appended
        // and on the finished line, because a paragraph may begin after any stored break.
        if (line[0] == ':' || line[0] == ';' || line[0] == '\\')
            line.insert(0, "\\");
        text += Utf8FromCp1252(line) + "\n\n";
        line.clear();
    };
    const std::string& bytes = stored.str();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Both kinds of break are two bytes long, and the extra step of i skips the second one
        // whatever it is. The size test keeps the look ahead inside the text when a CR is the last
        // byte.
        if (c == 0xFF || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            flush();
            ++i;
        } else if (c != '\n') {
            // A line feed outside such a pair is dropped, while a CR without a line feed after it
            // stays in the line.
            line += bytes[i];
        }
    }
    flush();
    return text;
}

std::string Topic(const CMon& mon) {
    std::string body;
    // Each value becomes a paragraph of its own through the blank line. The conversion is done
    // here, so callers pass the record's bytes unconverted and must not convert them first.
    auto stat = [&](const char* label, const std::string& value) {
        body += std::string(label) + ": " + Utf8FromCp1252(value) + "\n\n";
    };
    stat("Frequency", FrequencyText(mon.m_nFrequency));
    stat("Organization", mon.GetOrganization().str());
    stat("Activity Cycle", mon.GetActivityCycle().str());
    stat("Diet", mon.GetDiet().str());
    stat("Intelligence", IntelligenceText(mon.GetIntelligence()));
    stat("Alignment", mon.GetAlignment().str());
    stat("No. Appearing", Range(mon.m_nAppearingMin, mon.m_nAppearingMax));
    stat("Armor Class", Number(mon.m_nArmorClass));
    stat("Movement", MovementText(mon));
    stat("Hit Dice",
         Number(mon.m_nHitDice) + (mon.m_nHitDiceBonus ? "+" + Number(mon.m_nHitDiceBonus) : ""));
    stat("THAC0", Number(mon.m_nTHAC0));
    // The first attack group alone supplies this count; AttacksText lists the counts of the
    // further groups.
    stat("No. of Attacks", Range(mon.m_attacks[0].nFewest, mon.m_attacks[0].nGreatest));
    stat("Damage/Attack", AttacksText(mon));
    stat("Special Attacks", FlagsText(mon, 0, CMon::kFirstDefenseFlag - 1));
    stat("Special Defenses", FlagsText(mon, CMon::kFirstDefenseFlag, 25));
    stat("Magic Resistance", mon.m_nMagicResistance ? Number(mon.m_nMagicResistance) + "%" : "Nil");
    std::string size = mon.GetSize().str();
    // SetField in the monster reader stores sizes with an "X" in front, which is not meant for
    // readers: "XL" prints as "L".
    stat("Size", size.starts_with("X") ? size.substr(1) : size);
    stat("Morale", Range(mon.m_nMoraleLow, mon.m_nMoraleHigh));
    stat("XP Value", Number(mon.m_nXP));
    stat("Treasure", TreasureText(mon));
    stat("Climate/Terrain", TerrainText(mon));
    const std::pair<const char*, CString> texts[] = {
        {"Appearance", mon.GetAppearance()},
        {"Special Attacks", mon.GetSpecialAttacks()},
        {"Special Defenses", mon.GetSpecialDefenses()},
        {"Combat", mon.GetDamageText()},
        {"Habitat/Society", mon.GetHabitatText()},
        {"Ecology", mon.GetEcologyText()},
        {"Variants", mon.GetVariantsText()},
    };
    for (const auto& [heading, text] : texts) {
        // Paragraphs gives an empty string for a text without content, and its heading is then
        // left out as well.
        std::string paragraphs = Paragraphs(text);
        if (!paragraphs.empty())
            body += std::string(heading) + "\n\n" + paragraphs;
    }
    return ":topic " + Number(mon.m_nMonsterID) + " " + Utf8FromCp1252(mon.GetName().str()) + "\n" +
           body;
}

} // namespace

// The limits lie halfway between the named percentages, rounded down: 4 and 11 meet at 7, 11 and
// 20 at 15, 20 and 65 at 42. A result of 0 to 3 is also the index into kFrequencyLists.
int FrequencyListOf(int percent) {
    if (percent < 1 || percent > 99)
        return -1;
    if (percent <= 7)
        return 0;
    if (percent <= 15)
        return 1;
    return percent <= 42 ? 2 : 3;
}

void FillAbbreviatedEntry(const CMon& mon, CMonAbrID& entry) {
    entry.m_strName = mon.GetName();
    const CString activity = mon.GetActivityCycle();
    // An activity other than exactly "Day" or "Night" gets code 0.
    entry.m_nActivity = activity == "Day" ? 1 : activity == "Night" ? 2 : 0;
    entry.m_nHitDice = mon.m_nHitDice;
    // Both copies take the source array's full length, so the entry's arrays must be at least as
    // long as those of CMon.
    std::copy(std::begin(mon.m_nTreasure), std::end(mon.m_nTreasure), entry.m_nTreasure);
    std::copy(std::begin(mon.m_nTerrain), std::end(mon.m_nTerrain), entry.m_nTerrain);
}

void WriteFrequencyLists(const CString& cd, const std::vector<MonsterSource>& monsters) {
    const CString folder = cd + "/Monsters/Freq";
    MakeFolders(folder);
    CStringArray names;
    CStringArray files;
    for (int list = 0; list < 4; ++list) {
        std::vector<const CMon*> members;
        for (const MonsterSource& monster : monsters) {
            // A monster for which FrequencyListOf gives -1 matches no list and so appears in none
            // of the four files.
            if (FrequencyListOf(monster.record->m_nFrequency) == list)
                members.push_back(monster.record.get());
        }
        std::stable_sort(members.begin(), members.end(), [](const CMon* a, const CMon* b) {
            return vyx::CollateNoCase(a->GetName(), b->GetName()) < 0;
        });
        // The array holds plain pointers, so this vector owns the entries and has to live until
        // the archive is written.
        std::vector<std::unique_ptr<CMonAbrID>> entries;
        CObArray array;
        for (const CMon* mon : members) {
            entries.push_back(std::make_unique<CMonAbrID>());
            FillAbbreviatedEntry(*mon, *entries.back());
            array.Add(entries.back().get());
        }
        char file[16];
        // File numbers start at 1, so list 0 goes to "00000001.dat".
        std::snprintf(file, sizeof file, "%08d.dat", list + 1);
        WriteArchive(folder + "/" + file, [&](CArchive& ar) {
            // The list's name comes before the array in the stream, and a reader has to take them
            // in that order.
            ar << CString(kFrequencyLists[list]);
            array.Serialize(ar);
        });
        // Names and files grow together, so the same position in both describes one list. A list
        // without monsters is still written and indexed.
        names.Add(kFrequencyLists[list]);
        files.Add(file);
    }
    WriteStoreIndex(folder + "/index.mfr", names, files);
}

void WriteMonsterHelp(const CString& cd, const std::vector<MonsterSource>& monsters) {
    // Topics in name order, so the help window's index reads alphabetically.
    std::vector<const CMon*> sorted;
    for (const MonsterSource& monster : monsters)
        sorted.push_back(monster.record.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](const CMon* a, const CMon* b) {
        return vyx::CollateNoCase(a->GetName(), b->GetName()) < 0;
    });
    std::string text = "VYX HELP 1\n:title Monsters\n";
    for (const CMon* mon : sorted)
        text += Topic(*mon);
    std::string error;
    // The finished text is parsed before it is written, so a topic that breaks the help format
    // stops the run and leaves the file on disk untouched.
    if (!vyx::HelpFile::Parse(text, &error))
        throw std::runtime_error("MONSTERS.HLP: " + error);
    WriteBytes(cd + "/MONSTERS.HLP", std::vector<BYTE>(text.begin(), text.end()));
}

} // namespace datagen
