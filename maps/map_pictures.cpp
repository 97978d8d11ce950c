/*
 * Reads the picture files of a map and hands out one shared handle for each until its file
 * changes. Picture compares the file's stamp with the kept one and calls the reader only when they
 * differ; SharedPictureOrReport puts a short list of recent finds before that and a single message
 * per file name after it. Within a Pass, a file found unchanged is not looked at again.
 */
#include "maps/map_pictures.h"

#include "maps/map_tiles.h"
#include "platform/core/paths.h"

#include <sys/stat.h>

#include <cctype>

CMapPictures::~CMapPictures() {
    // m_owned, unlike m_kept, also has the pictures replaced by later reads, and as a set it frees
    // each handle once.
    for (HDIB dib : m_owned)
        GlobalFree(dib);
}

bool CMapPictures::StampOf(const CString& path, Stamp& stamp) {
    struct stat info {};
    if (::stat(vyx::NativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.node = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

CMapPictures::Pass::Pass(CMapPictures& pictures) : m_pictures(pictures) {
    // Only the outermost pass takes a new number: after pass 4, an outer pass and one nested in it
    // both run as 5.
    if (m_pictures.m_passDepth++ == 0)
        ++m_pictures.m_pass;
}

CMapPictures::Pass::~Pass() {
    --m_pictures.m_passDepth;
}

bool CMapPictures::Unchanged(const CString& path, Kept& kept) {
    if (kept.pass != 0 && kept.pass == CurrentPass())
        return true;
    Stamp stamp;
    // A file that can no longer be looked at counts as changed, so the reader runs again and can
    // report it.
    if (!StampOf(path, stamp) || !(kept.stamp == stamp))
        return false;
    kept.pass = CurrentPass();
    return true;
}

HDIB CMapPictures::Picture(const CString& path, const Reader& read, vyx::PictureFault* fault) {
    vyx::PictureFault ignored;
    vyx::PictureFault& why = fault ? *fault : ignored;
    const auto found = m_kept.find(path.str());
    if (found != m_kept.end()) {
        if (Unchanged(path, found->second)) {
            why = found->second.fault;
            return found->second.dib;
        }
        // The picture read before stays owned: objects may still show it.
        m_kept.erase(found);
    }
    // The stamp is taken before the read. If the file is written in between, the older stamp makes
    // the next check read it again.
    Stamp stamp;
    const bool known = StampOf(path, stamp);
    why = vyx::PictureFault::none;
    HDIB dib = read(path, &why);
    if (dib) {
        m_owned.insert(dib);
        m_toldMissing.erase(MissingKey(path));
    }
    if (known)
        m_kept.emplace(path.str(), Kept{stamp, dib, why, CurrentPass()});
    return dib;
}

HDIB CMapPictures::Picture(const CString& path) {
    return Picture(path, [](const CString& file, vyx::PictureFault* fault) {
        return LoadMapPicture(file, fault);
    });
}

HDIB CMapPictures::SharedPictureOrReport(const CString& folder, const CString& name) {
    // A hit needs a running pass, since outside one nothing vouches that the file is unchanged.
    for (const Recent& recent : m_recent)
        if (recent.dib && recent.pass == CurrentPass() && recent.pass != 0 && recent.name == name &&
            recent.folder == folder)
            return recent.dib;
    const CString path = MapPicturePath(folder, name);
    vyx::PictureFault fault = vyx::PictureFault::none;
    CFileException::Cause cause = CFileException::none;
    HDIB dib = Picture(
        path,
        [&cause](const CString& file, vyx::PictureFault* why) {
            return LoadMapPicture(file, why, &cause);
        },
        &fault);
    if (dib) {
        m_recent[m_nextRecent] = {folder, name, dib, CurrentPass()};
        // The four slots are refilled in turn: 0, 1, 2, 3, then 0 again.
        m_nextRecent = (m_nextRecent + 1) % m_recent.size();
    }
    if (!dib && !FirstReportOfMissing(path))
        return nullptr;
    return ReportedIfMissing(dib, name, cause, fault);
}

std::string CMapPictures::MissingKey(const CString& path) {
    // By name: a map reads a custom tile from one folder and the view draws
    // it from another, and the user knows the file by its name.
    std::string key = vyx::BaseName(path).str();
    // std::toupper is undefined for negative values, hence the unsigned char.
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

bool CMapPictures::FirstReportOfMissing(const CString& path) {
    return m_toldMissing.insert(MissingKey(path)).second;
}
