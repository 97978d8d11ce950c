#pragma once
// The help engine. A help file keeps the name the programs give it
// ("Runeval.HLP", "MAGIC.HLP", ...) and holds topics in this system's own
// text format (UTF-8):
//
//     VYX HELP 1
//     :title Runeval Help
//     :contents 100
//     :index Characters, making new=1330
//     :topic 1330 Generate New Character
//     Body text. Lines that follow each other form one paragraph;
//     a blank line starts the next paragraph.
//     :topic 1331 Update Existing Character
//     ...
//
// The first line names the format. Lines that begin with ':' are
// directives, lines that begin with ';' are comments, and every other line
// belongs to the body of the topic above it (text before the first topic
// must be blank). A body line that has to begin with ':' or ';' is written
// with a '\' in front. The index lists the :index entries in their order,
// or, in a file without them, every topic's title in topic order. The
// contents topic is the :contents topic, else the first topic.
//
// The framework's help call (WinHelp) opens a topic as a small frameless
// pop-up at the cursor that closes on the next click or key
// (HELP_CONTEXTPOPUP), or in the help window with the file's index
// (HELP_CONTEXT, HELP_CONTENTS, HELP_FINDER, HELP_KEY). A file that cannot
// be read gives "Failed to launch help." when it is the program's own help
// file; a call naming another file fails silently, as the original system's
// help calls for the rule books' files did.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CWnd;

// Commands of the help call.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_SETINDEX = 0x0005;
inline constexpr UINT HELP_SETCONTENTS = 0x0005;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_FORCEFILE = 0x0009;
inline constexpr UINT HELP_FINDER = 0x000B;
inline constexpr UINT HELP_KEY = 0x0101;

namespace vyx {

struct HelpTopic {
    int context = 0;
    std::string title; // UTF-8
    std::string body;  // UTF-8; paragraphs separated by "\n\n"
};

struct HelpIndexEntry {
    std::string keyword; // UTF-8
    int context = 0;
};

class HelpFile {
public:
    // The largest file the engine reads.
    static constexpr std::size_t kMaxFileSize = 8 * 1024 * 1024;

    // Parses the text of a help file; nothing and a reason when it is not one.
    static std::optional<HelpFile> Parse(const std::string& text, std::string* error = nullptr);
    // Reads and parses a help file (a program path, see platform/core/paths.h).
    static std::optional<HelpFile> Load(const CString& path, std::string* error = nullptr);

    const std::string& Title() const { return m_title; }
    const std::vector<HelpTopic>& Topics() const { return m_topics; }
    // The :index entries, or every topic's title when there are none.
    const std::vector<HelpIndexEntry>& Index() const { return m_index; }
    const HelpTopic* Find(int context) const;
    // The topic whose index keyword or title matches `keyword` (no case), or null.
    const HelpTopic* FindKeyword(const std::string& keyword) const;
    const HelpTopic* Contents() const;

private:
    std::string m_title;
    std::vector<HelpTopic> m_topics;
    std::vector<HelpIndexEntry> m_index;
    int m_contents = 0;
    bool m_hasContents = false;
};

// What a help call asked for, as the engine understood it.
struct HelpRequest {
    CString file;
    UINT command = 0;
    DWORD_PTR data = 0;
};

// Shows help. The default service reads the file and opens the pop-up or
// the help window; tests may install one that only records the calls.
class IHelpService {
public:
    virtual ~IHelpService() = default;
    virtual BOOL Show(CWnd* owner, const HelpRequest& request) = 0;
};

IHelpService& Help();
// Installs a service; returns the old one. Null restores the default.
std::shared_ptr<IHelpService> SetHelp(std::shared_ptr<IHelpService> service);

// The program's own help file: the program file's path with the extension
// ".HLP" in place of its own (or added, where it has none).
CString ProgramHelpFilePath();

// The folders a help file named without a folder ("MAGIC.HLP") is looked
// for in, in order; the program sets them (its installed folder, then its
// CD folder). A name found in none of them stays as it is.
using HelpFoldersSource = std::function<std::vector<CString>()>;
void SetHelpFolders(HelpFoldersSource folders);
// The path a help call uses for `helpFile`.
CString ResolveHelpFile(const CString& helpFile);

} // namespace vyx

// The framework's help call. `helpFile` is a program path; `data` is the
// context number of HELP_CONTEXT and HELP_CONTEXTPOPUP, a keyword (const
// char*) for HELP_KEY, and unused otherwise. FALSE when help did not open.
BOOL WinHelp(CWnd* owner, LPCTSTR helpFile, UINT command, DWORD_PTR data);
