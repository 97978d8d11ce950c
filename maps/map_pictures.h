#pragma once
// The pictures of a map: the one owner of every picture its objects and
// views point at. Each picture file is read once and kept, shared by every
// tile, piece and view of the map; nobody changes or frees a kept picture
// (a view turns or lays one over its terrain in pictures of its own). A
// file whose size, modification time or identity changed is read again;
// the picture read before stays kept for the objects that still show it,
// until the map goes.

#include "platform/core/cstring.h"
#include "platform/ui/dib.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CMapPictures {
public:
    // Reads a picture file, reporting as the caller wishes; null when there
    // is none, and the fault says why a file that opened was refused.
    using Reader = std::function<HDIB(const CString& path, vyx::PictureFault* fault)>;

    CMapPictures() = default;
    virtual ~CMapPictures();
    CMapPictures(const CMapPictures&) = delete;
    CMapPictures& operator=(const CMapPictures&) = delete;

    // The kept picture of the file at `path`: read by `read` when it is not
    // kept yet or its file changed. A file that opens but is refused is
    // kept as refused (null, and `fault` says why) until it changes; one
    // that cannot be looked at is read every time, so `read` reports it.
    HDIB Picture(const CString& path, const Reader& read, vyx::PictureFault* fault = nullptr);
    // The same, read without a word (LoadMapPicture).
    HDIB Picture(const CString& path);
    // For an object read from a map file: folder + the base name of `name`;
    // a missing picture shows "<name> not found.", one refused the reason.
    HDIB SharedPictureOrReport(const CString& folder, const CString& name);
    // True the first time a picture file is told of as missing or
    // unreadable, false while it stays so: each such file (by its name) is
    // reported once, however many objects show it and from whichever of
    // the map's folders, until a read of it succeeds.
    bool FirstReportOfMissing(const CString& path);
    // Whether `dib` is one of the map's pictures.
    bool OwnsPicture(HDIB dib) const { return dib && m_owned.count(dib); }

    // While a pass lasts (a render, the reading of a map), a kept picture's
    // file is looked at once: a picture in a hundred cells costs one look,
    // and a file changed during the pass is seen by the next one.
    class Pass {
    public:
        explicit Pass(CMapPictures& pictures);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        CMapPictures& m_pictures;
    };

private:
    struct Stamp {
        std::int64_t size = -1;
        std::int64_t modified = 0; // nanoseconds
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        Stamp stamp;
        HDIB dib = nullptr; // null: the file was refused
        vyx::PictureFault fault = vyx::PictureFault::none;
        // The pass in which the file was last found unchanged (0: none).
        std::uint64_t pass = 0;
    };
    // False when the file cannot be looked at.
    static bool StampOf(const CString& path, Stamp& stamp);
    static std::string MissingKey(const CString& path);
    // Whether `kept` still is its file's picture; looks at the file once a pass.
    bool Unchanged(const CString& path, Kept& kept);
    std::uint64_t CurrentPass() const { return m_passDepth ? m_pass : 0; }

    std::unordered_map<std::string, Kept> m_kept;
    // Every picture read, kept or replaced by a later read of its file.
    std::unordered_set<HDIB> m_owned;
    // The file names told of as missing or unreadable, until a read succeeds.
    std::unordered_set<std::string> m_toldMissing;
    std::uint64_t m_pass = 0;
    int m_passDepth = 0;
    // Pictures found lately by the folder and name a map file asked by: a
    // map names a few pictures many times over (each river and road piece,
    // the cells of a terrain).
    struct Recent {
        CString folder;
        CString name;
        HDIB dib = nullptr;
        std::uint64_t pass = 0;
    };
    std::array<Recent, 4> m_recent;
    std::size_t m_nextRecent = 0;
};
