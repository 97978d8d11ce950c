/*
 * Turns help files into topics and an index, and answers the framework's help call. WinHelp
 * resolves the file name to a path, packs it with the command into a request and hands that to the
 * installed service. The default service loads and parses the file anew on each call, then passes
 * the result to the pop-up or the help window. Parsing either yields a file whose index and
 * contents numbers all lead to topics, or nothing and a reason. The installed service and the
 * folder source are process-wide statics, changed without a lock.
 */
#include "platform/ui/help_engine.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/help_window.h"
#include "platform/ui/program_start.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>

namespace vyx {
namespace {

constexpr const char* kMagic = "VYX HELP 1";
constexpr const char* kFailedToLaunch = "Failed to launch help.";

std::string Trim(std::string_view text) {
    const char* spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(spaces);
    return std::string(text.substr(first, last - first + 1));
}

// The whole trimmed text has to be a number: " 42 " gives 42 and "-5" is accepted, while "12x" and
// "+5" fail. A failed call may still have written to `value` ("12x" leaves 12 there), so callers
// must go by the result.
bool ParseNumber(std::string_view text, int& value) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty())
        return false;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The result is always false, and the parser ignores it: each caller returns an empty optional
// itself. A null `error` drops the reason.
bool Fail(std::string* error, int lineNumber, const std::string& reason) {
    if (error)
        *error = "line " + std::to_string(lineNumber) + ": " + reason;
    return false;
}

// Builds the body of a topic from its lines: neighbouring lines join into
// one paragraph, blank lines separate paragraphs.
std::string JoinBody(const std::vector<std::string>& lines) {
    std::string body;
    bool paragraphOpen = false;
    bool pendingBreak = false;
    for (const std::string& raw : lines) {
        const std::string line = Trim(raw);
        if (line.empty()) {
            // A break is only noted here and written when more text follows, so blank lines at the
            // start or end leave no trace and several in a row count as one. The lines "", "a",
            // "b", "", "", "c" become "a b\n\nc".
            pendingBreak = paragraphOpen;
            continue;
        }
        if (pendingBreak)
            body += "\n\n";
        else if (paragraphOpen)
            body += ' ';
        body += line;
        paragraphOpen = true;
        pendingBreak = false;
    }
    return body;
}

} // namespace

std::optional<HelpFile> HelpFile::Parse(const std::string& source, std::string* error) {
    std::string text = source;
    // A UTF-8 byte order mark would otherwise stay in front of the format line, and Trim would not
    // remove it, so the comparison below would fail.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);

    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test is <= so that text after the last newline, even empty text, still counts as a line.
    // "a\n" gives "a" and "", and an empty source gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.empty() || Trim(lines[0]) != kMagic) {
        // Appended in place: GCC 14 takes the moves of a chain of temporary
        // strings for copies past a short string's end.
        std::string reason = "not a help file (the first line must be \"";
        reason.append(kMagic).append("\")");
        Fail(error, 1, reason);
        return std::nullopt;
    }

    HelpFile file;
    std::set<int> contexts;
    std::vector<std::string> body;
    bool inTopic = false;
    // Stores the gathered lines in the last topic of the list. It must therefore run before the
    // next topic is added, or the text would land in the wrong one.
    auto closeTopic = [&] {
        if (inTopic)
            file.m_topics.back().body = JoinBody(body);
        body.clear();
    };

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        // Skipped before the body sees it, so a comment between two text lines does not split
        // their paragraph. Only a ';' in the first column counts.
        if (!line.empty() && line[0] == ';')
            continue;
        if (line.empty() || line[0] != ':') {
            std::string content = line;
            // Exactly one leading backslash goes, whatever follows it, so a body line that is to
            // begin with a backslash needs two.
            if (!content.empty() && content[0] == '\\')
                content.erase(0, 1);
            if (!inTopic) {
                if (!Trim(content).empty()) {
                    Fail(error, lineNumber, "text before the first topic");
                    return std::nullopt;
                }
                continue;
            }
            body.push_back(content);
            continue;
        }

        const std::size_t space = line.find_first_of(" \t");
        // For ":topic 1330 Generate New Character" the first blank is at 6, so five characters
        // from position 1 give "topic", and the rest starts at 7.
        const std::string directive =
            line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
        const std::string rest =
            space == std::string::npos ? std::string() : line.substr(space + 1);
        if (directive == "title") {
            file.m_title = Trim(rest);
        } else if (directive == "contents") {
            if (!ParseNumber(rest, file.m_contents)) {
                Fail(error, lineNumber, "the contents topic is not a number");
                return std::nullopt;
            }
            file.m_hasContents = true;
        } else if (directive == "index") {
            // The last '=' separates the number, so a keyword may contain one itself: "a=b=12"
            // gives keyword "a=b" and topic 12.
            const std::size_t equals = rest.rfind('=');
            HelpIndexEntry entry;
            if (equals == std::string::npos ||
                !ParseNumber(rest.substr(equals + 1), entry.context)) {
                Fail(error, lineNumber, "an index entry needs \"keyword=topic number\"");
                return std::nullopt;
            }
            entry.keyword = Trim(rest.substr(0, equals));
            if (entry.keyword.empty()) {
                Fail(error, lineNumber, "an index entry without a keyword");
                return std::nullopt;
            }
            file.m_index.push_back(std::move(entry));
        } else if (directive == "topic") {
            const std::string spec = Trim(rest);
            const std::size_t gap = spec.find_first_of(" \t");
            HelpTopic topic;
            // Without a gap the npos length takes the whole text, so ":topic 1330" is a valid
            // topic with an empty title.
            if (!ParseNumber(spec.substr(0, gap), topic.context)) {
                Fail(error, lineNumber, "a topic needs a number");
                return std::nullopt;
            }
            // Find returns the first topic with a number, so a second one with the same number
            // could not be reached.
            if (!contexts.insert(topic.context).second) {
                Fail(error, lineNumber,
                     "topic " + std::to_string(topic.context) + " appears twice");
                return std::nullopt;
            }
            topic.title = gap == std::string::npos ? std::string() : Trim(spec.substr(gap));
            closeTopic();
            file.m_topics.push_back(std::move(topic));
            inTopic = true;
        } else {
            Fail(error, lineNumber, "unknown directive \":" + directive + "\"");
            return std::nullopt;
        }
    }
    // No directive follows the last topic, so its body is stored here.
    closeTopic();

    if (file.m_topics.empty()) {
        Fail(error, static_cast<int>(lines.size()), "the file has no topics");
        return std::nullopt;
    }
    // Checked only now because :index and :contents may stand above the topics they name.
    for (const HelpIndexEntry& entry : file.m_index) {
        if (!file.Find(entry.context)) {
            if (error)
                *error = "the index entry \"" + entry.keyword + "\" names topic " +
                         std::to_string(entry.context) + ", which the file does not have";
            return std::nullopt;
        }
    }
    if (file.m_hasContents && !file.Find(file.m_contents)) {
        if (error)
            *error = "the contents topic " + std::to_string(file.m_contents) + " is missing";
        return std::nullopt;
    }
    // Filled after the check above, which these entries don't need: their numbers come straight
    // from the topics.
    if (file.m_index.empty()) {
        for (const HelpTopic& topic : file.m_topics)
            file.m_index.push_back({topic.title, topic.context});
    }
    return file;
}

std::optional<HelpFile> HelpFile::Load(const CString& path, std::string* error) {
    const std::int64_t size = FileSize(path);
    // A negative size has to be caught before the cast below, which would turn it into a huge
    // number. The size limit is tested before reading, so an oversized file is not brought into
    // memory; one of exactly kMaxFileSize bytes still passes.
    if (size < 0) {
        if (error)
            *error = "cannot read " + path.str();
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(size) > kMaxFileSize) {
        if (error)
            *error = path.str() + " is too large for a help file";
        return std::nullopt;
    }
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(path, bytes)) {
        if (error)
            *error = "cannot read " + path.str();
        return std::nullopt;
    }
    return Parse(std::string(bytes.begin(), bytes.end()), error);
}

// The pointer leads into this object's own topic list, so it is good only as long as this HelpFile
// lives. A copy of the file needs a Find of its own.
const HelpTopic* HelpFile::Find(int context) const {
    for (const HelpTopic& topic : m_topics) {
        if (topic.context == context)
            return &topic;
    }
    return nullptr;
}

// Index keywords come before titles, and the first match in file order wins. Blanks around the
// wanted keyword are ignored.
const HelpTopic* HelpFile::FindKeyword(const std::string& keyword) const {
    const std::string wanted = Trim(keyword);
    for (const HelpIndexEntry& entry : m_index) {
        if (CString(entry.keyword).CompareNoCase(wanted.c_str()) == 0)
            return Find(entry.context);
    }
    for (const HelpTopic& topic : m_topics) {
        if (CString(topic.title).CompareNoCase(wanted.c_str()) == 0)
            return &topic;
    }
    return nullptr;
}

// For a file that came from Parse this is not null, since Parse refuses a missing contents topic
// and a file without topics.
const HelpTopic* HelpFile::Contents() const {
    if (m_hasContents)
        return Find(m_contents);
    return m_topics.empty() ? nullptr : &m_topics.front();
}

namespace {

// Reads the file and shows what the call asked for.
class EngineHelp : public IHelpService {
public:
    BOOL Show(CWnd* owner, const HelpRequest& request) override {
        // Handled before loading, so closing the windows works without a readable file, or any
        // file name at all.
        if (request.command == HELP_QUIT) {
            CloseHelpWindows();
            return TRUE;
        }
        std::optional<HelpFile> file = HelpFile::Load(request.file);
        if (!file) {
            if (request.file.CompareNoCase(ProgramHelpFilePath()) == 0)
                AfxMessageBox(kFailedToLaunch, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        switch (request.command) {
        case HELP_CONTEXTPOPUP:
            ShowHelpPopup(owner, *file, static_cast<int>(request.data));
            return TRUE;
        case HELP_CONTEXT:
            // The number goes along with the topic because Find may give null. The window then
            // shows the missing-topic text under that number, and the call still counts as a
            // success.
            ShowHelpWindow(owner, request.file, *file, file->Find(static_cast<int>(request.data)),
                           static_cast<int>(request.data));
            return TRUE;
        case HELP_KEY: {
            // Here the data is an address, so the caller's string must stay alive during the call.
            // A null or unknown keyword leads to the contents topic.
            const char* keyword = reinterpret_cast<const char*>(request.data);
            const HelpTopic* topic = keyword ? file->FindKeyword(keyword) : nullptr;
            ShowHelpWindow(owner, request.file, *file, topic ? topic : file->Contents(), 0);
            return TRUE;
        }
        default:
            // Contents, index, finder and the calls that only name the file.
            ShowHelpWindow(owner, request.file, *file, file->Contents(), 0);
            return TRUE;
        }
    }
};

HelpFoldersSource& CurrentHelpFolders() {
    static HelpFoldersSource folders;
    return folders;
}

// The ':' also catches a drive without a slash, as in "C:MAGIC.HLP".
bool NamesAFolder(const CString& name) {
    return name.Find('\\') >= 0 || name.Find('/') >= 0 || name.Find(':') >= 0;
}

std::shared_ptr<IHelpService>& CurrentHelp() {
    static std::shared_ptr<IHelpService> service = std::make_shared<EngineHelp>();
    return service;
}

} // namespace

// The reference is good only while the service stays installed or someone else holds it.
IHelpService& Help() {
    return *CurrentHelp();
}

std::shared_ptr<IHelpService> SetHelp(std::shared_ptr<IHelpService> service) {
    // Copied before the replacement, so the old service outlives the switch and the caller can
    // install it again later.
    auto old = CurrentHelp();
    CurrentHelp() = service ? std::move(service) : std::make_shared<EngineHelp>();
    return old;
}

void SetHelpFolders(HelpFoldersSource folders) {
    CurrentHelpFolders() = std::move(folders);
}

CString ResolveHelpFile(const CString& helpFile) {
    // Calling an empty std::function would throw, so a program that set no folders gets the name
    // back.
    if (helpFile.IsEmpty() || NamesAFolder(helpFile) || !CurrentHelpFolders())
        return helpFile;
    for (const CString& folder : CurrentHelpFolders()()) {
        // An empty folder would turn "MAGIC.HLP" into "\MAGIC.HLP", a path from the root.
        if (folder.IsEmpty())
            continue;
        const CString path = folder + "\\" + helpFile;
        if (FileExists(path))
            return path;
    }
    return helpFile;
}

CString ProgramHelpFilePath() {
    CString path = ProgramFilePath();
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    const int dot = path.ReverseFind('.');
    // A dot counts as the extension's only after the last slash. In "/opt/v1.2/tool" the dot is at
    // 7 and the slash at 9, so nothing is cut and ".HLP" is added.
    if (dot > slash)
        path = path.Left(dot);
    return path + ".HLP";
}

} // namespace vyx

BOOL WinHelp(CWnd* owner, LPCTSTR helpFile, UINT command, DWORD_PTR data) {
    vyx::HelpRequest request;
    // A null name becomes an empty one, which ResolveHelpFile returns unchanged.
    request.file = vyx::ResolveHelpFile(helpFile ? helpFile : "");
    request.command = command;
    request.data = data;
    return vyx::Help().Show(owner, request);
}
