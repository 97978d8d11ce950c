// The books on-line of the main screen's middle column, and its two help
// files. Each book is written twice into the CD folder from one source: as
// a help file in the root ("Valdricon.hlp", ...) and as rich text in
// "Books" ("ZkqBook.rtf", ...), the subset of the rich-text format that the
// Virivaro reader reads. The players' and the game master's books are
// written by hand in data/books; the monster book comes from the sample
// monsters of data/monsters (a topic per monster, numbered by its id, as
// the monster browser opens them); the arms book and the spell book come
// from the item catalogue's sources, each item under the topic the
// program's help gives it. "Keyii.HLP" and "INSTRUCT.HLP" are help files
// only; the instructions must have a topic for every tool of the main
// screen. See data/books/README.md.

#include "kit/help_list_box.h"
#include "monsters/mon_rules.h"
#include "platform/core/paths.h"
#include "platform/ui/help_engine.h"
#include "records/item_catalogue.h"
#include "shell/main_screen_layout.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/monster_source.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The contents topic of the generated books: above every monster's and
// item's number.
constexpr int kGeneratedContents = 900000;

// One book in memory, the common form that both writers take, whether its text was read from a
// help file or generated from records.
struct Book {
    std::string title; // UTF-8
    // Context number of the contents topic; 0 means the book has none, and HelpText then leaves
    // out the ":contents" line.
    int contents = 0;
    std::vector<vyx::HelpTopic> topics; // bodies: paragraphs separated by "\n\n"
};

// Returns the file's bytes unchanged, line ends included; an unreadable file throws with its path
// in the message.
std::string ReadText(const CString& path) {
    std::vector<BYTE> bytes;
    if (!vyx::ReadWholeFile(path, bytes))
        throw std::runtime_error("cannot read " + datagen::Shown(path));
    return std::string(bytes.begin(), bytes.end());
}

// Loads a book written by hand through the help engine's own parser, so a source that the engine
// rejects stops the run with the parser's message and the path.
Book ReadBook(const CString& path) {
    std::string error;
    const std::optional<vyx::HelpFile> file = vyx::HelpFile::Parse(ReadText(path), &error);
    if (!file)
        throw std::runtime_error(datagen::Shown(path) + ": " + error);
    Book book;
    book.title = file->Title();
    // A file without a contents topic is accepted and marked with 0.
    book.contents = file->Contents() ? file->Contents()->context : 0;
    book.topics = file->Topics();
    return book;
}

// The records hold Windows-1252 text while a Book holds UTF-8, so each record text must pass
// through here before it goes into a topic.
std::string Utf8(const CString& text) {
    return Utf8FromCp1252(text.str());
}

// A text of a record with its line breaks as paragraph breaks.
std::string Paragraphs(const CString& text) {
    // Each non-empty line becomes a paragraph and empty lines vanish, so "a\r\n\r\nb" gives
    // "a\n\nb". The separator is put in front of every paragraph but the first, which leaves none
    // at either end.
    std::string out;
    std::string line;
    for (char c : Utf8(text)) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            if (!line.empty())
                out += (out.empty() ? "" : "\n\n") + line;
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line often has no line break after it, so it is still waiting here.
    if (!line.empty())
        out += (out.empty() ? "" : "\n\n") + line;
    return out;
}

// --- the help engine's format ---

std::string HelpText(const Book& book) {
    std::string text = "VYX HELP 1\n:title " + book.title + "\n";
    // Written only for a real number, since 0 stands for no contents topic.
    if (book.contents)
        text += ":contents " + std::to_string(book.contents) + "\n";
    for (const vyx::HelpTopic& topic : book.topics) {
        text += ":topic " + std::to_string(topic.context) + " " + topic.title + "\n";
        std::size_t start = 0;
        const std::string& body = topic.body;
        // The comparison includes the end of the body, so an empty body still gives one empty
        // line, and a body ending in a line break gives one more empty line after it.
        while (start <= body.size()) {
            std::size_t end = body.find('\n', start);
            if (end == std::string::npos)
                end = body.size();
            std::string line = body.substr(start, end - start);
            // Lines that begin with a colon are directives in this format, so body text starting
            // with one of these characters gets a backslash in front: ":5" is written as "\:5". A
            // line that already starts with a backslash gets a second one, to tell it from an
            // escaped line.
            if (!line.empty() && (line[0] == ':' || line[0] == ';' || line[0] == '\\'))
                line.insert(0, "\\");
            text += line + "\n";
            start = end + 1;
        }
    }
    return text;
}

// Parses the finished text before writing it, so a topic or title that breaks the format throws
// here and the target file is not touched.
void WriteHelpFile(const CString& path, const Book& book) {
    const std::string text = HelpText(book);
    std::string error;
    if (!vyx::HelpFile::Parse(text, &error))
        throw std::runtime_error(datagen::Shown(path) + ": " + error);
    datagen::WriteBytes(path, std::vector<BYTE>(text.begin(), text.end()));
}

// --- rich text ---

// Text in the rich-text format's Windows-1252 escapes.
std::string RtfText(const std::string& utf8) {
    // One byte per character is needed below, because each escape holds a single Windows-1252
    // code.
    const CString text = Cp1252FromUtf8(utf8);
    std::string out;
    static const char* hex = "0123456789abcdef";
    for (char ch : text.str()) {
        // A plain char may be signed; without the cast, codes from 0x80 up could turn negative,
        // fail the range tests and index the hex digits wrongly.
        const auto c = static_cast<unsigned char>(ch);
        // These three characters are the format's own syntax and would otherwise open groups or
        // control words.
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += ch;
        } else if (c == '\t') {
            // The space ends the control word and is not shown; without it, letters that follow
            // would be read as part of the word.
            out += "\\tab ";
        } else if (c < 0x20) {
            // Other control characters are dropped, line breaks among them, so callers split a
            // body into paragraphs before passing it here.
            continue;
        } else if (c >= 0x80) {
            // A backslash, an apostrophe and exactly two hex digits: code 0xE9 is written as \'e9.
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// Cuts a topic body at its blank lines, for the rich text, where each paragraph gets a group of
// its own.
std::vector<std::string> SplitParagraphs(const std::string& body) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find("\n\n", start);
        if (end == std::string::npos)
            end = body.size();
        std::string paragraph = body.substr(start, end - start);
        // A single line break inside a paragraph is only wrapping in the source. It becomes a
        // space, because RtfText would drop it and run two words together.
        for (char& c : paragraph)
            if (c == '\n')
                c = ' ';
        if (!paragraph.empty())
            paragraphs.push_back(paragraph);
        // After the last paragraph this goes past the end of the body, which ends the loop.
        start = end + 2;
    }
    return paragraphs;
}

// Lays a book out as its title, the contents topic's text, a list of the other topics' titles, and
// then those topics in full. Titles and paragraphs go through RtfText; the control words around
// them are written as they are.
void WriteRichText(const CString& path, const Book& book) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
                      "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\n"
                      "{\\info{\\title " +
                      RtfText(book.title) + "}}\n\\f0\\fs24\n";
    // Font sizes count half points and spacing twentieths of a point, so fs44 is 22 points and
    // sb480 is 24 points. The braces keep the formatting from reaching the next paragraph.
    rtf += "{\\pard\\qc\\sb480\\sa480\\f1\\fs44\\b " + RtfText(book.title) + "\\par}\n";
    // The contents topic first, then every other in order.
    const vyx::HelpTopic* contents = nullptr;
    // The pointer refers into the book's own vector, so the loops below can skip the contents
    // topic by address.
    for (const vyx::HelpTopic& topic : book.topics)
        if (topic.context == book.contents)
            contents = &topic;
    // Without a contents topic there is no opening text, and the pointer stays null, so every
    // topic is listed and written below.
    if (contents) {
        for (const std::string& paragraph : SplitParagraphs(contents->body))
            rtf += "{\\pard\\sa160 " + RtfText(paragraph) + "\\par}\n";
    }
    rtf += "{\\pard\\sb240\\sa120\\f1\\fs28\\b Contents\\par}\n";
    for (const vyx::HelpTopic& topic : book.topics)
        if (&topic != contents)
            rtf += "{\\pard\\li360\\sa40 " + RtfText(topic.title) + "\\par}\n";
    for (const vyx::HelpTopic& topic : book.topics) {
        if (&topic == contents)
            continue;
        rtf += "{\\pard\\sb360\\sa120\\f1\\fs30\\b " + RtfText(topic.title) + "\\par}\n";
        for (const std::string& paragraph : SplitParagraphs(topic.body))
            rtf += "{\\pard\\sa160 " + RtfText(paragraph) + "\\par}\n";
    }
    // Closes the group opened at the very start of the text.
    rtf += "}\n";
    datagen::WriteBytes(path, std::vector<BYTE>(rtf.begin(), rtf.end()));
}

// --- the generated books ---

// Topics by number; an item whose topic is taken joins it.
class TopicList {
public:
    // The first item to take a number gives the topic its title; later ones add a paragraph under
    // their own name. Adding "Dagger" with "Short." and then "Dirk" with "Thin.", both under 7,
    // leaves one topic "Dagger" with the body "Short.\n\nDirk: Thin.".
    void Add(int context, const std::string& title, const std::string& body) {
        auto known = m_at.find(context);
        if (known != m_at.end()) {
            vyx::HelpTopic& topic = m_topics[known->second];
            topic.body += "\n\n" + title + ": " + body;
            return;
        }
        // The size before the push is the index of the new topic. An index stays right when the
        // vector grows, where a pointer would not.
        m_at[context] = m_topics.size();
        m_topics.push_back({context, title, body.empty() ? std::string("No description.") : body});
    }
    // Moves the topics out while the index map keeps its old entries, so nothing may be added
    // afterwards.
    std::vector<vyx::HelpTopic> Take() { return std::move(m_topics); }

private:
    std::vector<vyx::HelpTopic> m_topics;
    // Context number to position in m_topics; topics are only appended, so positions do not
    // change.
    std::map<int, std::size_t> m_at;
};

// One catalogue category to include in a book, with the heading under which the contents topic
// lists its items.
struct Shelf {
    int code;
    const char* heading;
};

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Builds a book from one or more catalogue categories. Topics gather in a TopicList across all
// shelves, so items from different shelves can share a topic, while the contents text grows by one
// paragraph per shelf.
Book CatalogueBook(const datagen::Folders& folders, const std::string& title,
                   const std::string& introduction, std::initializer_list<Shelf> shelves,
                   bool spells) {
    const std::filesystem::path catalogue = vyx::NativePath(folders.source) / "catalogue";
    TopicList topics;
    std::string contents = introduction;
    for (const Shelf& shelf : shelves) {
        const char* file = CIDRay::CategoryName(shelf.code);
        // A code without a category name has no source file to read, so it ends the run.
        if (!file)
            throw std::runtime_error("no catalogue category " + std::to_string(shelf.code));
        datagen::CatalogueSource source = datagen::ReadCatalogueFile(catalogue, file, shelf.code);
        std::vector<std::string> names;
        for (const auto& record : source.records) {
            CString name = record->GetName();
            name.Trim();
            const int id = record->m_nID;
            if (id == 0)
                continue; // a heading of a shop list
            std::string body = Paragraphs(record->GetDescription());
            // Spells keep their own id as topic number; other items get theirs from the help list
            // box below, so the book and the program agree on the number.
            int topic = id;
            if (spells) {
                // Appended in place: GCC 14 takes the moves of a chain of
                // temporary strings for copies past a short string's end.
                std::string heading = shelf.code == 885 ? "Priest" : "Wizard";
                // The level line is a paragraph of its own in front of the description, such as
                // "Wizard spell of level 3.".
                heading.append(" spell of level ")
                    .append(std::to_string(record->m_nLevel))
                    .append(".\n\n");
                body.insert(0, heading);
            } else if (record->m_nMagical || CHelpListBox::CountsAsMagic(name)) {
                // An item counts as magical by its record's mark or by its name alone, and the two
                // kinds are numbered by different functions.
                topic = CHelpListBox::MagicTopic(name, id);
            } else {
                topic = CHelpListBox::ProgramTopic(name, id);
            }
            topics.Add(topic, Utf8(name), body);
            // The name is listed even when the item joined another's topic, so the contents still
            // mention it.
            names.push_back(Utf8(name));
        }
        contents += "\n\n" + std::string(shelf.heading) + ": " + Join(names) + ".";
    }
    Book book;
    book.title = title;
    book.contents = kGeneratedContents;
    // The contents topic goes first and is built last, when the name lists are complete.
    book.topics.push_back({kGeneratedContents, title, contents});
    for (vyx::HelpTopic& topic : topics.Take())
        book.topics.push_back(std::move(topic));
    return book;
}

std::string MonsterBody(const CMon& monster) {
    std::string facts = "Armour class " + std::to_string(monster.m_nArmorClass) + "; hit dice " +
                        std::to_string(monster.m_nHitDice);
    // A positive bonus needs its plus sign added, while a negative number brings its own minus: 4
    // hit dice give "4+1", "4-1", or just "4" for no bonus.
    if (monster.m_nHitDiceBonus > 0)
        facts += "+" + std::to_string(monster.m_nHitDiceBonus);
    else if (monster.m_nHitDiceBonus < 0)
        facts += std::to_string(monster.m_nHitDiceBonus);
    facts += "; movement " + std::to_string(monster.m_nMoveLand) + "; THAC0 " +
             std::to_string(monster.m_nTHAC0) + "; morale " + std::to_string(monster.m_nMoraleLow) +
             "-" + std::to_string(monster.m_nMoraleHigh) + "; experience " +
             std::to_string(monster.m_nXP) + ".";
    std::string alignment = Utf8(monster.GetAlignment());
    std::string body = facts;
    // The alignment decides for the whole paragraph: when it is empty, organisation, activity and
    // diet are left out too.
    if (!alignment.empty())
        body += "\n\nAlignment: " + alignment +
                ". Organisation: " + Utf8(monster.GetOrganization()) +
                ". Active: " + Utf8(monster.GetActivityCycle()) +
                ". Diet: " + Utf8(monster.GetDiet()) + ".";
    // The order here is the order of the paragraphs in the book; texts that come out empty leave
    // no gap.
    for (const CString& text :
         {monster.GetAppearance(), monster.GetDamageText(), monster.GetHabitatText(),
          monster.GetEcologyText(), monster.GetVariantsText()}) {
        const std::string paragraph = Paragraphs(monsters::TextForDisplay(text));
        if (!paragraph.empty())
            body += "\n\n" + paragraph;
    }
    return body;
}

// Monsters keep their own ids as topic numbers and are not merged through a TopicList. The names
// are collected in a first pass because the contents topic, which lists them, comes before the
// monsters.
Book MonsterBook(const datagen::Folders& folders) {
    const std::vector<datagen::MonsterSource> monsters =
        datagen::ReadMonsterFolder(vyx::NativePath(folders.source) / "monsters");
    Book book;
    book.title = "The Ferathis Menagerie";
    book.contents = kGeneratedContents;
    std::vector<std::string> names;
    for (const auto& monster : monsters)
        names.push_back(Utf8(monster.record->GetName()));
    book.topics.push_back(
        {kGeneratedContents, book.title,
         "The Menagerie describes the creatures that heroes meet in the wilds, the ruins and the "
         "deep places of Thalondar: how they look, how they fight, where they live and what "
         "they are good for.\n\nThe creatures: " +
             Join(names) + "."});
    for (const auto& monster : monsters)
        book.topics.push_back({monster.record->m_nMonsterID, Utf8(monster.record->GetName()),
                               MonsterBody(*monster.record)});
    return book;
}

// Checks that each gem's command and the exit button's command is the context number of some
// topic, and throws at the first that is not. A tool added to the main screen therefore needs a
// topic in the instructions before the books can be written.
void RequireInstructions(const Book& instructions) {
    std::vector<UINT> tools;
    for (const auto& gem : mainscreen::kGems)
        tools.push_back(gem.command);
    tools.push_back(mainscreen::kExitButton.command);
    for (UINT tool : tools) {
        bool found = false;
        for (const vyx::HelpTopic& topic : instructions.topics)
            found = found || topic.context == static_cast<int>(tool);
        if (!found)
            throw std::runtime_error("INSTRUCT.HLP has no topic for the main screen's tool " +
                                     std::to_string(tool));
    }
}

// Builds all the two-format books before writing the first, so a fault in their sources stops the
// run with none of them written. The help-only files are read and written after that.
void WriteBooks(const datagen::Folders& folders) {
    const CString books = folders.source + "/books";
    const CString rich = folders.cd + "/Books";
    datagen::MakeFolders(rich);

    struct Written {
        Book book;
        const char* help;
        const char* richText;
    };
    std::vector<Written> written;
    written.push_back({ReadBook(books + "/Valdricon.hlp"), "Valdricon.hlp", "ZkqBook.rtf"});
    written.push_back({ReadBook(books + "/Ostrelan.hlp"), "Ostrelan.hlp", "XwvBook.rtf"});
    written.push_back({MonsterBook(folders), "Monster.hlp", "MonBook.rtf"});
    // The order of the shelves sets the order of both the contents paragraphs and the topics.
    written.push_back(
        {CatalogueBook(folders, "Kestrawyn Armoury and Equipage",
                       "The Kestrawyn Armoury lists every suit of armour, shield, weapon, "
                       "container and piece of equipment sold in the shops of Thalondar, with "
                       "what each is for.",
                       {{880, "Armour"}, {881, "Weapons"}, {884, "Containers"}, {887, "Equipment"}},
                       false),
         "Arms.hlp", "ArmsBook.rtf"});
    // CatalogueBook tells priest spells from wizard spells by the code 885, so these codes must
    // stay in step with its test.
    written.push_back({CatalogueBook(folders, "The Quellith Grimoire of Spells",
                                     "The Grimoire describes every spell that wizards learn from "
                                     "their books and priests receive in prayer.",
                                     {{882, "Wizard spells"}, {885, "Priest spells"}}, true),
                       "Tome.hlp", "TomeBook.rtf"});
    for (const Written& w : written) {
        WriteHelpFile(folders.cd + "/" + w.help, w.book);
        WriteRichText(rich + "/" + w.richText, w.book);
    }

    WriteHelpFile(folders.cd + "/Keyii.HLP", ReadBook(books + "/Keyii.hlp"));
    const Book instructions = ReadBook(books + "/INSTRUCT.hlp");
    // Must come before the write, so that instructions lacking a topic are not put on the CD.
    RequireInstructions(instructions);
    WriteHelpFile(folders.cd + "/INSTRUCT.HLP", instructions);
}

// Constructed during static initialisation, which hands over WriteBooks under this name; nothing
// else here refers to the function.
datagen::RegisterGenerator registerBooks("books on-line", WriteBooks);

} // namespace
