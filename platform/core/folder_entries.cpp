#include "platform/core/folder_entries.h"

#include <atomic>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace vyx {

namespace {

using Stamp = FolderEntryChange::Stamp;

// A folder whose entries changed this recently may change again without
// its times showing it (file systems keep times in ticks, some of 2 s).
constexpr std::int64_t kSettleNanoseconds = 3'000'000'000;

std::atomic<std::uint64_t> g_folderReads{0};

std::string Folded(std::string name) {
    for (char& ch : name)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch + 32);
    return name;
}

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool StampOf(const fs::path& folder, Stamp& stamp) {
    struct stat info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.node = static_cast<std::uint64_t>(info.st_ino);
    stamp.modified = Nanoseconds(info.st_mtim);
    stamp.changed = Nanoseconds(info.st_ctim);
    return true;
}

std::int64_t Now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

class FolderNames {
public:
    static FolderNames& Instance() {
        static FolderNames names;
        return names;
    }

    std::string Match(const fs::path& folder, const std::string& name) {
        Stamp now;
        if (!StampOf(folder, now))
            return name;
        const std::string key = folder.string();
        std::lock_guard lock(m_mutex);
        auto known = m_known.find(key);
        if (known == m_known.end() || !(known->second.stamp == now) || !known->second.settled) {
            Known read = Read(folder, now);
            known = m_known.insert_or_assign(key, std::move(read)).first;
        }
        const auto found = known->second.names.find(Folded(name));
        return found == known->second.names.end() ? name : found->second.front();
    }

    bool IsKnown(const fs::path& folder) {
        std::lock_guard lock(m_mutex);
        return m_known.count(folder.string()) != 0;
    }

    void Changed(const fs::path& file, const Stamp& before, bool exists) {
        const fs::path folder = file.parent_path();
        Stamp after;
        const bool folderThere = StampOf(folder, after);
        std::lock_guard lock(m_mutex);
        auto known = m_known.find(folder.string());
        if (known == m_known.end())
            return;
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
        const std::string name = file.filename().string();
        std::vector<std::string>& variants = entry.names[Folded(name)];
        std::erase(variants, name);
        if (exists)
            variants.push_back(name);
        if (variants.empty())
            entry.names.erase(Folded(name));
    }

private:
    struct Known {
        Stamp stamp;
        bool settled = false;
        Stamp ownFrom; // where the program's last change of it began

        // Folded name -> the names of that spelling, in the folder's order.
        std::unordered_map<std::string, std::vector<std::string>> names;
    };

    static Known Read(const fs::path& folder, const Stamp& stamp) {
        ++g_folderReads;
        Known read;
        read.stamp = stamp;
        read.settled = Now() - stamp.modified > kSettleNanoseconds;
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
};

} // namespace

std::string MatchFolderEntry(const fs::path& folder, const std::string& name) {
    return FolderNames::Instance().Match(folder, name);
}

FolderEntryChange::FolderEntryChange(const fs::path& file) : m_file(file) {
    // A folder the look-up never read needs nothing.
    m_known = FolderNames::Instance().IsKnown(file.parent_path()) &&
              StampOf(file.parent_path(), m_before);
}

FolderEntryChange::~FolderEntryChange() {
    if (!m_known)
        return;
    struct stat info {};
    FolderNames::Instance().Changed(m_file, m_before, ::lstat(m_file.c_str(), &info) == 0);
}

std::uint64_t FolderReadsForLookup() {
    return g_folderReads;
}

} // namespace vyx
