// The help files of Runeval. The program's own file joins what is written by
// hand in data/shell (Runeval.hlp first, then the other .hlp files there), the
// new-character sheet's topics of data/chargen, one topic per race and class
// combination written here from the combination table, and a topic for every
// ordinary catalogue item; "MAGIC.HLP" and
// "PHELP.HLP" hold the magic items' topics and "Spells.hlp" the spells',
// all made from the catalogue's sources. Every file is checked so that a
// broken topic, a main-screen region, a library region or a rule term
// without help, or an item whose topic is missing stops the build.

#include "chargen/rules/carry_layout.h"
#include "chargen/rules/combinations.h"
#include "chargen/rules/page_layouts.h"
#include "chargen/rules/proficiency_layout.h"
#include "chargen/rules/proficiency_tables.h"
#include "charupdate/rules/char_data_layout.h"
#include "charupdate/rules/magic_page_layout.h"
#include "charupdate/rules/priest_page_layout.h"
#include "charupdate/rules/thief_page_layout.h"
#include "charupdate/rules/upd_prof_layout.h"
#include "charupdate/rules/upd_spell_layout.h"
#include "kit/help_list_box.h"
#include "library/custom_spell_dlg.h"
#include "library/spell_books_dlg.h"
#include "platform/core/paths.h"
#include "platform/ui/help_engine.h"
#include "records/item_catalogue.h"
#include "shell/main_screen_layout.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Topics by number, the first one given for a number kept.
class TopicSet {
public:
    // The title is only used by Text(); a set that is read through Topics() never shows it.
    explicit TopicSet(const char* title) : m_title(title) {}
    // Appends one topic in the help file's text form. Numbers of 0 or below and numbers already
    // known are dropped silently, so the order of the calls decides whose text is kept.
    void Add(int context, const CString& title, const CString& body) {
        if (context <= 0 || m_known.count(context))
            return;
        m_known[context] = true;
        m_text += ":topic " + std::to_string(context) + " " + Utf8FromCp1252(title.str()) + "\n";
        // A body line may not begin like a directive.
        std::string line = Utf8FromCp1252(body.str());
        // A backslash counts as a directive start too, so it also gets one put before it: a body
        // starting "\x" is written as "\\x".
        if (!line.empty() && (line[0] == ':' || line[0] == ';' || line[0] == '\\'))
            line.insert(0, "\\");
        // A topic is never left without a body, so an item lacking a description still opens a
        // window with some text.
        m_text += (line.empty() ? std::string("No description.") : line) + "\n";
    }
    // Reserves a number without writing text, for topics that already stand in another part of the
    // same file.
    void Know(int context) { m_known[context] = true; }
    bool Has(int context) const { return m_known.count(context) > 0; }
    // A complete file with its header lines, while Topics() gives the bare topics to be joined to
    // a text that has a header already.
    std::string Text() const { return "VYX HELP 1\n:title " + m_title + "\n" + m_text; }
    std::string Topics() const { return m_text; }

private:
    std::string m_title;
    std::string m_text;
    std::map<int, bool> m_known;
};

std::string ReadText(const CString& path) {
    std::vector<BYTE> bytes;
    if (!vyx::ReadWholeFile(path, bytes))
        throw std::runtime_error("cannot read " + datagen::Shown(path));
    return std::string(bytes.begin(), bytes.end());
}

const char* const kAbilityNames[6] = {"Strength",     "Dexterity", "Constitution",
                                      "Intelligence", "Wisdom",    "Charisma"};

// One topic per combination: what it needs and what it may keep.
std::string CombinationTopics() {
    // Builds plain help text, which the caller joins to the program's file before parsing it, so a
    // topic number used here is reserved like a hand-written one.
    std::string text;
    for (int k = 0; k < chargen::kCombinationCount; ++k) {
        const chargen::Combination& c = chargen::CombinationAt(k);
        const std::string race = chargen::RaceAt(c.race).name;
        text += ":topic " + std::to_string(c.helpTopic) + " " + race + " " + c.classText + "\n";
        std::string needs;
        for (int a = 0; a < 6; ++a) {
            // Minimums of 3 or less are left out as no real demand. With 9 for Strength and 3
            // elsewhere the list reads "Strength 9"; with nothing left the text says "none above
            // 3".
            if (c.adjustedMin[a] <= 3)
                continue;
            needs += (needs.empty() ? "" : ", ") + std::string(kAbilityNames[a]) + " " +
                     std::to_string(c.adjustedMin[a]);
        }
        // A combination of several classes gets a sentence about sharing experience; a single
        // class ends with the full stop right after its name.
        text += "A " + race + " " + c.classText +
                (c.classCount > 1 ? " follows " + std::to_string(c.classCount) +
                                        " classes at once and shares its experience "
                                        "among them."
                                  : ".") +
                "\n";
        text += "Scores needed after the racial adjustment: " +
                (needs.empty() ? std::string("none above 3") : needs) + ".\n";
        text += c.warrior ? "As a warrior it keeps exceptional Strength when its Strength is 18.\n"
                          : "It never keeps exceptional Strength.\n";
    }
    return text;
}

// Parses a help file's text and writes it; throws with the file's name.
vyx::HelpFile WriteHelp(const CString& path, const std::string& text) {
    std::string error;
    // Parsing comes before writing, so text that does not parse throws without touching the file
    // on disk. The parsed result is returned for the later Require checks.
    std::optional<vyx::HelpFile> file = vyx::HelpFile::Parse(text, &error);
    if (!file)
        throw std::runtime_error(datagen::Shown(path) + ": " + error);
    datagen::WriteBytes(path, std::vector<BYTE>(text.begin(), text.end()));
    return *file;
}

// Stops the build when the file has no topic of that number; `what` tells the reader which window
// or item would have opened it.
void Require(const vyx::HelpFile& file, int context, const std::string& what) {
    if (!file.Find(context))
        throw std::runtime_error("no help topic " + std::to_string(context) + " for " + what);
}

// Works in four steps that depend on their order: join the hand-written text, sort the catalogue's
// items into topic sets, write the four files, then check that each topic the program can open is
// there. The checks run on the parsed form of what was written, so when one fails the files are
// already on disk.
void WriteHelpFiles(const datagen::Folders& folders) {
    const CString shell = folders.source + "/shell";
    // This file goes first because its opening lines become the header of the joined file.
    std::string program = ReadText(shell + "/Runeval.hlp");
    // Each piece must end in a newline, or the first line of the next piece would run on from its
    // last line and its directive would be lost.
    if (!program.empty() && program.back() != '\n')
        program += '\n';
    for (const CString& name : vyx::ListFiles(shell, "*.hlp")) {
        if (name.CompareNoCase("Runeval.hlp") == 0)
            continue;
        const std::string more = ReadText(shell + "/" + name);
        // The other files here bring a first line of their own, which may not appear again in the
        // middle of the joined text. A file of one line without a newline adds nothing.
        const std::size_t firstLine = more.find('\n');
        program += firstLine == std::string::npos ? std::string() : more.substr(firstLine + 1);
        if (!program.empty() && program.back() != '\n')
            program += '\n';
    }
    // The sheet's topics first, then those of its other pages' files.
    const CString chargen = folders.source + "/chargen";
    // The files of this folder are joined whole, with no first line cut off, so they have to start
    // directly with their content.
    program += ReadText(chargen + "/new_character.hlp");
    if (!program.empty() && program.back() != '\n')
        program += '\n';
    for (const CString& name : vyx::ListFiles(chargen, "*.hlp")) {
        if (name.CompareNoCase("new_character.hlp") == 0)
            continue;
        program += ReadText(chargen + "/" + name);
        if (!program.empty() && program.back() != '\n')
            program += '\n';
    }
    program += ReadText(folders.source + "/charupdate/update_character.hlp");
    if (!program.empty() && program.back() != '\n')
        program += '\n';
    program += CombinationTopics();
    std::string error;
    // This parse only serves to learn which topic numbers are taken; the text is parsed again in
    // WriteHelp once the items' topics are added. It must come after all the hand-written and
    // combination topics are joined.
    const std::optional<vyx::HelpFile> written = vyx::HelpFile::Parse(program, &error);
    if (!written)
        throw std::runtime_error(datagen::Shown(shell) + ": " + error);

    TopicSet items("Runeval Help");
    // With these numbers known, an ordinary item that shares a topic with the hand-written text
    // adds nothing, and the hand-written version stays.
    for (const vyx::HelpTopic& topic : written->Topics())
        items.Know(topic.context);
    TopicSet magic("Magic Items");
    TopicSet players("Player's Magic Items");
    TopicSet spells("Spells");
    // Topics of the player's file written by hand (the monster windows').
    for (const CString& name : vyx::ListFiles(shell + "/players", "*.hlp")) {
        const CString path = shell + "/players/" + name;
        const std::optional<vyx::HelpFile> file = vyx::HelpFile::Parse(ReadText(path), &error);
        if (!file)
            throw std::runtime_error(datagen::Shown(path) + ": " + error);
        // Added before the catalogue is read, so a hand-written topic wins over an item's topic of
        // the same number. The text goes to code page 1252 because Add takes CString and converts
        // back to UTF-8.
        for (const vyx::HelpTopic& topic : file->Topics())
            players.Add(topic.context, Cp1252FromUtf8(topic.title), Cp1252FromUtf8(topic.body));
    }

    // One topic that an item opens and the file it must be found in, noted for the checks at the
    // end.
    struct Opened {
        int context;
        const char* file; // null: the program's own
        CString item;
    };
    // Filled even when Add drops a topic as a duplicate, because the number still has to lead to
    // some text in that file.
    std::vector<Opened> opened;
    const std::filesystem::path catalogue = vyx::NativePath(folders.source) / "catalogue";
    for (const CIDCategory& category : kCIDCategories) {
        datagen::CatalogueSource source =
            datagen::ReadCatalogueFile(catalogue, category.name, category.code);
        for (const auto& record : source.records) {
            CString name = record->GetName();
            name.Trim();
            const int id = record->m_nID;
            if (id == 0)
                continue; // a heading of a shop list
            // Items of these two categories go to Spells.hlp under their own id and skip the magic
            // test below, whatever their name or magical mark.
            if (category.code == 882 || category.code == 885) {
                spells.Add(id, name, record->GetDescription());
                opened.push_back({id, "Spells.hlp", name});
                continue;
            }
            // Either the record's mark or the form of its name makes an item magic, so an unmarked
            // record can still end up in the magic files.
            if (record->m_nMagical || CHelpListBox::CountsAsMagic(name)) {
                // A line that begins with a count opens the item's own id.
                magic.Add(id, name, record->GetDescription());
                opened.push_back({id, "MAGIC.HLP", name});
                // A magic item is filed a second time under the number MagicTopic gives, in the
                // players' file or the magic one. If that is again the item's id in MAGIC.HLP, the
                // second Add is simply ignored.
                const int topic = CHelpListBox::MagicTopic(name, id);
                const bool inPlayers = CHelpListBox::InPlayersHelp(topic);
                (inPlayers ? players : magic).Add(topic, name, record->GetDescription());
                opened.push_back({topic, inPlayers ? "PHELP.HLP" : "MAGIC.HLP", name});
                continue;
            }
            // Several items may share one topic number; the first one in catalogue order then
            // supplies the text.
            const int topic = CHelpListBox::ProgramTopic(name, id);
            items.Add(topic, name, record->GetDescription());
            opened.push_back({topic, nullptr, name});
        }
    }

    // Only the items' bare topics are appended, since the joined text already has its header.
    const vyx::HelpFile programFile =
        WriteHelp(folders.cd + "/Runeval.HLP", program + items.Topics());
    const vyx::HelpFile magicFile = WriteHelp(folders.cd + "/MAGIC.HLP", magic.Text());
    const vyx::HelpFile playersFile = WriteHelp(folders.cd + "/PHELP.HLP", players.Text());
    const vyx::HelpFile spellsFile = WriteHelp(folders.cd + "/Spells.hlp", spells.Text());

    // From here on nothing is written. Each window's regions are checked against the file that
    // window's help comes from, so a region added to one of these layout tables needs a topic
    // before the build passes.
    for (const auto& region : mainscreen::kHelpRegions)
        Require(programFile, region.topic, "the main screen's region");
    // These numbers are listed by hand and have to be kept in step with the page that opens them.
    for (int topic : {297, 581, 1, 1015, 1014})
        Require(programFile, topic, "the new-character sheet's region");
    for (const auto& region : charupdate::layout::kCharDataRegions)
        Require(programFile, region.topic, "the character data page's region");
    for (const auto& region : charupdate::layout::kThiefRegions)
        Require(programFile, region.topic, "the update thief skills page's region");
    for (const auto& region : charupdate::layout::kMagicRegions)
        Require(programFile, region.topic, "the other magic page's region");
    for (const auto& region : charupdate::layout::kPriestRegions)
        Require(programFile, region.topic, "the priest spell page's region");
    for (const auto& button : chargen::layout::kMethodButtons)
        Require(programFile, button.topic, "the method page's region");
    // The tables differ in length, so each is viewed through a span to let one loop run over them
    // all.
    for (auto regions :
         {std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod2Regions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod3Regions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod4Regions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod5Regions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod6Regions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod7Headers),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kMethod7Abilities)}) {
        for (const auto& region : regions)
            Require(programFile, region.topic, "a method page's region");
    }
    for (int topic : {5004, 1389, 1009})
        Require(programFile, topic, "the method 7 page's region");
    // The proficiency page opens some regions' topics under other numbers by mode.
    for (const auto& region : chargen::proficiency::kRegions)
        for (int mode : {0, 1})
            if (const int topic = chargen::ProficiencyHelpTopic(region.topic, mode, true))
                Require(programFile, topic, "the proficiency page's region");
    for (auto regions :
         {std::span<const chargen::layout::HelpRegion>(chargen::layout::kSkillRegions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kSpecialistSpellRegions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kGeneralistSpellRegions),
          std::span<const chargen::layout::HelpRegion>(chargen::layout::kCommonSpellRegions)}) {
        for (const auto& region : regions)
            Require(programFile, region.topic, "the spell book or thief skills page's region");
    }
    // The topic depends on the region's index and on the primary or secondary mode, so both modes
    // are tried. A result of 0 means there is no topic to look for.
    for (int i = 0; i < static_cast<int>(std::size(charupdate::prof_layout::kRegions)); ++i)
        for (bool secondary : {false, true})
            if (const int topic = charupdate::prof_layout::HelpTopic(i, secondary, true))
                Require(programFile, topic, "the update proficiency page's region");
    for (auto regions :
         {std::span<const charupdate::spell_layout::Region>(charupdate::spell_layout::kMageRegions),
          std::span<const charupdate::spell_layout::Region>(
              charupdate::spell_layout::kSpecialistRegions),
          std::span<const charupdate::spell_layout::Region>(
              charupdate::spell_layout::kCommonRegions)})
        for (const auto& region : regions)
            Require(programFile, region.id, "the update wizard spell page's region");
    // This topic is looked for in the players' file, not the program's, and so are the monster
    // lists' topics further down.
    Require(playersFile, 999218, "the character history dialog");
    for (const auto& region : chargen::carry::kRegions)
        Require(programFile, region.topic, "the inventory page's region");
    for (int topic : {1721, 1722, 1723, 1724, 1725, 1726, 1727, 1728, 1729, 3292})
        Require(programFile, topic, "the character library's region");
    for (int topic : {999203, 999213, 999214, 999215, 999216})
        Require(programFile, topic, "a monster dialog");
    for (UINT topic :
         {kHelpNewSpellBook, kHelpSpellBooks, kWizardSpellKind.listHelp,
          kWizardSpellKind.editorHelp, kPriestSpellKind.listHelp, kPriestSpellKind.editorHelp})
        Require(programFile, static_cast<int>(topic), "a spell or spell book dialog");
    // Both ends are included, which makes eleven topics in a row.
    for (int topic = 999063; topic <= 999073; ++topic)
        Require(programFile, topic, "the climate and terrain chooser's region");
    for (int topic : {999219, 999220})
        Require(playersFile, topic, "a monster list");
    // Each term of the rule table needs its topic in the program's file, and the message names the
    // term that lacks one.
    for (const RuleTerm& term : RuleTerms())
        Require(programFile, term.topic, std::string("the rule term ") + term.term);
    // This catches an item whose number Add refused, such as 0, and that no other text covers.
    for (const Opened& item : opened) {
        const std::string what = "the item " + item.item.str();
        // Null has to be ruled out before the name comparisons, which build a CString from the
        // pointer. The last branch can only be Spells.hlp, the one other name stored above.
        if (!item.file)
            Require(programFile, item.context, what);
        else if (CString(item.file) == "MAGIC.HLP")
            Require(magicFile, item.context, what);
        else if (CString(item.file) == "PHELP.HLP")
            Require(playersFile, item.context, what);
        else
            Require(spellsFile, item.context, what);
    }
}

// Constructing this object adds the generator to the registry before main runs. It is in the
// normal phase, so late generators can read the help files it writes.
datagen::RegisterGenerator registerHelpFiles("help files", WriteHelpFiles);

} // namespace
