#include "platform/core/folder_entries.h"

#include "platform/core/cstring.h"
#include "platform/core/folder_notices.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <initializer_list>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace vyx {

namespace {

using Stamp = FolderEntryChange::Stamp;

// A folder whose entries changed this recently may change again without
// its times showing it (file systems keep times in ticks, some of 2 s).
constexpr std::int64_t kSettleNanoseconds = 3'000'000'000;

// A name not found in kept names that may be out of date is looked for in
// each of its letter cases when there are at most this many: fewer calls
// than reading a folder of many records.
constexpr int kMostSpellingsToTry = 16;

std::atomic<std::atomic<std::uint64_t>*> g_folderReadCounter{nullptr};

// A letter of two cases at the start of a name's bytes, in UTF-8: its
// lower and upper case and how many bytes it takes there.
struct CasedLetter {
    std::string_view lower;
    std::string_view upper;
    std::size_t length = 0;
};

// The letters of Windows-1252 with two cases, ASCII's and beyond: the
// system the Windows-era files came from took each for its other case.
std::optional<CasedLetter> CasedLetterAt(std::string_view bytes) {
    static constexpr std::string_view kAsciiLower = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view kAsciiUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const char first = bytes.front();
    if (const char lower = AsciiLower(first); lower >= 'a' && lower <= 'z') {
        const auto at = static_cast<std::size_t>(lower - 'a');
        return CasedLetter{kAsciiLower.substr(at, 1), kAsciiUpper.substr(at, 1), 1};
    }
    if (bytes.size() < 2)
        return std::nullopt;
    // Windows-1252's letters beyond ASCII that have another case, in
    // UTF-8: U+00C0 to U+00DE but U+00D7 and their lower cases, then
    // Š, Œ, Ž and Ÿ with theirs.
    static const std::vector<std::pair<std::string, std::string>> kPairs = [] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (unsigned char second = 0x80; second <= 0x9E; ++second)
            if (second != 0x97)
                pairs.emplace_back(std::string{'\xC3', static_cast<char>(second + 0x20)},
                                   std::string{'\xC3', static_cast<char>(second)});
        pairs.emplace_back("\xC5\xA1", "\xC5\xA0");
        pairs.emplace_back("\xC5\x93", "\xC5\x92");
        pairs.emplace_back("\xC5\xBE", "\xC5\xBD");
        pairs.emplace_back("\xC3\xBF", "\xC5\xB8");
        return pairs;
    }();
    if (first != '\xC3' && first != '\xC5')
        return std::nullopt;
    const std::string_view two = bytes.substr(0, 2);
    for (const auto& [lower, upper] : kPairs)
        if (two == lower || two == upper)
            return CasedLetter{lower, upper, 2};
    return std::nullopt;
}

// `name` with each letter of two cases in its lower case.
std::string Folded(std::string name) {
    // Most names of a store's folder are ASCII, folded in place.
    if (std::ranges::all_of(name, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        std::ranges::transform(name, name.begin(), AsciiLower);
        return name;
    }
    std::string folded;
    folded.reserve(name.size());
    const std::string_view bytes = name;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const auto letter = CasedLetterAt(bytes.substr(at))) {
            folded += letter->lower;
            at += letter->length;
        } else {
            folded += bytes[at++];
        }
    }
    return folded;
}

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool SystemStampOf(const fs::path& folder, Stamp& stamp) {
    struct stat info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.node = static_cast<std::uint64_t>(info.st_ino);
    stamp.modified = Nanoseconds(info.st_mtim);
    stamp.changed = Nanoseconds(info.st_ctim);
    return true;
}

std::mutex g_sourceMutex;
FolderStampSource g_stampSource;

bool StampOf(const fs::path& folder, Stamp& stamp) {
    {
        std::lock_guard lock(g_sourceMutex);
        if (g_stampSource)
            return g_stampSource(folder, stamp);
    }
    return SystemStampOf(folder, stamp);
}

bool Exists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Every spelling of `name` in the letter cases above, or nothing when
// there are more than `most`.
std::vector<std::string> Spellings(const std::string& name, int most) {
    // The name cut into pieces: a letter of two cases or a byte of another.
    std::vector<std::pair<std::string_view, std::string_view>> pieces;
    std::size_t letters = 0;
    const std::string_view bytes = name;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const auto letter = CasedLetterAt(bytes.substr(at))) {
            pieces.emplace_back(letter->lower, letter->upper);
            at += letter->length;
            ++letters;
        } else {
            pieces.emplace_back(bytes.substr(at, 1), std::string_view());
            ++at;
        }
    }
    if (letters >= 31 || (std::size_t{1} << letters) > static_cast<std::size_t>(most))
        return {};
    std::vector<std::string> spellings;
    for (unsigned mask = 0; mask < (1u << letters); ++mask) {
        std::string spelling;
        std::size_t letter = 0;
        for (const auto& [lower, upper] : pieces) {
            if (upper.empty())
                spelling += lower;
            else
                spelling += (mask >> letter++) & 1 ? upper : lower;
        }
        spellings.push_back(std::move(spelling));
    }
    return spellings;
}

std::int64_t Now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// Marks `name` as an entry of `names` or as none, in the order found.
template <class Names> void SetEntry(Names& names, const std::string& name, bool there) {
    const std::string folded = Folded(name);
    std::vector<std::string>& variants = names[folded];
    const auto at = std::ranges::find(variants, name);
    if (there && at == variants.end())
        variants.push_back(name);
    else if (!there && at != variants.end())
        variants.erase(at);
    if (variants.empty())
        names.erase(folded);
}

class FolderNames {
public:
    static FolderNames& Instance() {
        static FolderNames names;
        return names;
    }

    std::optional<std::string> Match(const fs::path& folder, const std::string& name) {
        Stamp now;
        if (!StampOf(folder, now))
            return std::nullopt;
        const std::string key = folder.string();
        const std::string folded = Folded(name);
        std::lock_guard lock(m_mutex);
        TakeNotices();
        auto known = m_known.find(key);
        if (known == m_known.end() || !StillAsRead(known->second, now))
            known = Remember(key, folder, now);
        auto found = known->second.names.find(folded);
        if (known->second.watch < 0 && !known->second.trusted &&
            !LooksTheSame(folder, name, known->second, found)) {
            known = Remember(key, folder, now);
            found = known->second.names.find(folded);
        }
        return found == known->second.names.end() ? name : found->second.front();
    }

    // Whether the program must tell the changes it makes to `folder`: its
    // names are kept, and not by the kernel's notices.
    bool NeedsToBeTold(const fs::path& folder) {
        std::lock_guard lock(m_mutex);
        const auto known = m_known.find(folder.string());
        return known != m_known.end() && known->second.watch < 0;
    }

    // The names of `folder` that the change beginning at `before` made or
    // removed, each with whether it is there now.
    void Changed(const fs::path& folder, const Stamp& before,
                 std::initializer_list<std::pair<std::string, bool>> files) {
        Stamp after;
        const bool folderThere = StampOf(folder, after);
        std::lock_guard lock(m_mutex);
        auto known = m_known.find(folder.string());
        if (known == m_known.end() || known->second.watch >= 0)
            return; // its notices tell the change
        Known& entry = known->second;
        // Someone else changed the folder meanwhile, or it went: read it
        // again. Changes that enclose each other (a rename within a folder)
        // all began from the stamp the outermost one found.
        if (!folderThere || !(entry.stamp == before || entry.ownFrom == before)) {
            m_known.erase(known);
            return;
        }
        entry.ownFrom = before;
        entry.stamp = after;
        // Another program's change in the same moment would not show.
        entry.trusted = false;
        for (const auto& [name, exists] : files)
            SetEntry(entry.names, name, exists);
    }

    void UseNotices(bool use) {
        std::lock_guard lock(m_mutex);
        m_useNotices = use;
        if (!use)
            ForgetWatchedFolders();
    }

private:
    using Names = std::unordered_map<std::string, std::vector<std::string>>;

    struct Known {
        Stamp stamp;
        // The kernel's watch whose notices keep the names whole, if any.
        int watch = -1;
        // Without a watch: no change can have hidden from the stamp, as the
        // folder had settled when it was read and the program has not
        // changed it since.
        bool trusted = false;
        Stamp ownFrom; // where the program's last change of it began

        // Folded name -> the names of that spelling, in the folder's order.
        Names names;
    };

    // A watched folder changes its times with every change its notices
    // tell; only another folder at its path makes it another.
    static bool StillAsRead(const Known& entry, const Stamp& now) {
        if (entry.watch < 0)
            return entry.stamp == now;
        return entry.stamp.device == now.device && entry.stamp.node == now.node;
    }

    // Reads `folder` for `key`, watched from before the reading where it
    // can be, in place of what was kept.
    std::unordered_map<std::string, Known>::iterator
    Remember(const std::string& key, const fs::path& folder, const Stamp& now) {
        const int watch = m_useNotices ? m_notices.Watch(folder) : -1;
        if (auto old = m_known.find(key); old != m_known.end() && old->second.watch != watch)
            Unlink(key, old->second.watch);
        Known read = Read(folder, now);
        read.watch = watch;
        auto known = m_known.insert_or_assign(key, std::move(read)).first;
        if (watch >= 0) {
            std::vector<std::string>& keys = m_keysOfWatch[watch];
            if (std::ranges::find(keys, key) == keys.end())
                keys.push_back(key);
            // The changes made while the folder was read.
            TakeNotices();
            known = m_known.find(key);
            if (known == m_known.end()) // they could not be told: read again
                known = m_known.insert_or_assign(key, Read(folder, now)).first;
        }
        return known;
    }

    // Ends what `key` kept through `watch`, and the watch with the last
    // folder kept through it.
    void Unlink(const std::string& key, int watch) {
        const auto keys = m_keysOfWatch.find(watch);
        if (keys == m_keysOfWatch.end())
            return;
        std::erase(keys->second, key);
        if (keys->second.empty()) {
            m_keysOfWatch.erase(keys);
            m_notices.Unwatch(watch);
        }
    }

    void TakeNotices() {
        using Kind = FolderNotices::Notice::Kind;
        m_notices.Take([this](const FolderNotices::Notice& notice) {
            if (notice.kind == Kind::lost) {
                ForgetWatchedFolders();
                return;
            }
            const auto keys = m_keysOfWatch.find(notice.watch);
            if (keys == m_keysOfWatch.end())
                return; // a watch ended
            if (notice.kind == Kind::unsure) {
                Forget(notice.watch);
                return;
            }
            const std::string name(notice.name);
            for (const std::string& key : keys->second)
                if (auto known = m_known.find(key); known != m_known.end())
                    SetEntry(known->second.names, name, notice.kind == Kind::there);
        });
    }

    // The folders kept through `watch` are read again when next looked in.
    void Forget(int watch) {
        const auto keys = m_keysOfWatch.find(watch);
        if (keys == m_keysOfWatch.end())
            return;
        for (const std::string& key : keys->second)
            m_known.erase(key);
        m_keysOfWatch.erase(keys);
        m_notices.Unwatch(watch);
    }

    void ForgetWatchedFolders() {
        while (!m_keysOfWatch.empty())
            Forget(m_keysOfWatch.begin()->first);
    }

    // Whether the disk still answers for `name` as the kept names do: the
    // spelling found is there, or no spelling of a name not found is.
    static bool LooksTheSame(const fs::path& folder, const std::string& name, const Known& entry,
                             Names::const_iterator found) {
        if (found != entry.names.end())
            return Exists(folder / found->second.front());
        const std::vector<std::string> spellings = Spellings(name, kMostSpellingsToTry);
        if (spellings.empty())
            return false; // too many to try: the folder is read again
        // The name as given is the answer when it is there as well as when
        // no spelling is: only the others need a look.
        for (const std::string& spelling : spellings)
            if (spelling != name && Exists(folder / spelling))
                return false;
        return true;
    }

    static Known Read(const fs::path& folder, const Stamp& stamp) {
        if (auto* counter = g_folderReadCounter.load(std::memory_order_relaxed))
            counter->fetch_add(1, std::memory_order_relaxed);
        Known read;
        read.stamp = stamp;
        read.trusted = Now() - stamp.modified > kSettleNanoseconds;
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
        if (!dir)
            return read;
        while (const dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            read.names[Folded(name)].emplace_back(name);
        }
        ::closedir(dir);
        return read;
    }

    std::mutex m_mutex;
    std::unordered_map<std::string, Known> m_known;
    FolderNotices m_notices;
    bool m_useNotices = true;
    // The keys of the folders kept through each watch: one folder may be
    // reached by several paths.
    std::unordered_map<int, std::vector<std::string>> m_keysOfWatch;
};

} // namespace

std::optional<std::string> MatchFolderEntry(const fs::path& folder, const std::string& name) {
    return FolderNames::Instance().Match(folder, name);
}

FolderEntryChange::FolderEntryChange(const fs::path& file) : m_file(file) {
    // A folder the look-up never read needs nothing, nor one whose changes
    // the kernel tells it.
    m_known = FolderNames::Instance().NeedsToBeTold(file.parent_path()) &&
              StampOf(file.parent_path(), m_before);
}

FolderEntryChange::FolderEntryChange(const fs::path& from, const fs::path& to)
    : FolderEntryChange(to) {
    m_renamedFrom = from;
}

FolderEntryChange::~FolderEntryChange() {
    if (!m_known)
        return;
    auto there = [](const fs::path& file) {
        struct stat info {};
        return ::lstat(file.c_str(), &info) == 0;
    };
    const bool exists = m_exists == Outcome::unknown ? there(m_file) : m_exists == Outcome::there;
    const fs::path folder = m_file.parent_path();
    if (m_renamedFrom.empty()) {
        FolderNames::Instance().Changed(folder, m_before, {{m_file.filename().string(), exists}});
        return;
    }
    const bool fromExists = m_exists == Outcome::unknown && there(m_renamedFrom);
    FolderNames::Instance().Changed(
        folder, m_before,
        {{m_renamedFrom.filename().string(), fromExists}, {m_file.filename().string(), exists}});
}

void SetFolderReadCounter(std::atomic<std::uint64_t>* counter) {
    g_folderReadCounter.store(counter);
}

void SetFolderNotices(bool use) {
    FolderNames::Instance().UseNotices(use);
}

void SetFolderStampSource(FolderStampSource source) {
    std::lock_guard lock(g_sourceMutex);
    g_stampSource = std::move(source);
}

} // namespace vyx
