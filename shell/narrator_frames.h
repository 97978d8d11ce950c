#pragma once
// The narrator's frame sets: every gesture of the narrator figure is a
// numbered sequence of 8-bit pictures in the Wizard folder (WTK00007.bmp is
// frame 7 of the talking gesture). All sets are loaded once, on the first
// narration anywhere, and stay in memory for the rest of the run so that
// later narrations start without reading the disk.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// The sets, in load order. The short appearing set is read from the first
// four files of the appearing set; the lean and hat sets have no files.
enum NarratorSet {
    kSetWAP,
    kSetWTK,
    kSetWPL,
    kSetWHL,
    kSetWAO,
    kSetWHO,
    kSetWEX,
    kSetWHX,
    kSetWHT,
    kSetWRT,
    kSetWIM,
    kSetWDI,
    kSetWEN,
    kSetWUR,
    kSetWHV,
    kSetWBW,
    kSetShortWAP,
    kSetWUL,
    kSetWPR,
    kSetWLS,
    kSetWHS,
    kSetWHU,
    kSetWHR,
    kSetLean,
    kSetHat,
    kNarratorSetCount
};

// What the loader reads for one set: files prefix000NN.bmp for NN from
// `first` up to (not including) `end`, and the progress shown after it
// (negative: none).
struct NarratorSetLoad {
    NarratorSet set;
    const char* prefix;
    int first;
    int end;
    float progress;
};

// The 23 sets that have files, in the order they are loaded.
const std::vector<NarratorSetLoad>& NarratorSetLoads();

// The Wizard folder: Install + "\Wizard\" when the profile value Flags/Wizard
// begins with "1", else the CD folder + "\Wizard\".
CString WizardFolderFor(const CString& installFolder, const CString& cdFolder,
                        const CString& wizardFlag);

// Wizard folder + prefix + "000" + two-digit frame number + ".bmp".
CString NarratorFrameFileName(const CString& wizardFolder, const char* prefix, int frame);

// The text the summoning progress shows for a fraction: "%d%c" with the
// fraction times 100 truncated and '%'.
CString SummonProgressText(float fraction);

// A packed DIB block (header, colour table, pixel rows); data is null for none.
struct DibBlock {
    const BYTE* data = nullptr;
    std::size_t size = 0;
    explicit operator bool() const { return data != nullptr; }
};

// What the narration player reads of the frame sets.
class INarratorFrameSets {
public:
    virtual ~INarratorFrameSets() = default;
    virtual int FrameCount(int set) const = 0;
    // The frame's picture; empty for an index out of range or a frame that
    // could not be read.
    virtual DibBlock Frame(int set, int index) const = 0;
};

// The frame sets the main screen owns. Each frame is a whole picture file
// read into memory (the 14-byte file header dropped).
class CNarratorFrames : public INarratorFrameSets {
public:
    // Reads one picture file into a packed DIB; false when it cannot be
    // opened. An opened file that cannot be read gives true and an empty
    // picture (the frame is kept, without a picture).
    using FrameReader = std::function<bool(const CString& path, std::vector<BYTE>& dib)>;
    // Told after each set that has a progress value.
    using ProgressSink = std::function<void(float fraction)>;

    CNarratorFrames();

    int FrameCount(int set) const override;
    DibBlock Frame(int set, int index) const override;

    BOOL IsLoaded() const { return m_bFramesLoaded; }

    // Loads every set from `wizardFolder`. A set whose file is missing stops
    // at that file, after the message "Unable to load Wizard image bitmap
    // file: " + path; the other sets still load. Marks the frames loaded.
    void LoadNarratorFrames(const CString& wizardFolder, const ProgressSink& progress = {});
    // Loads frames first .. end-1 of one set.
    void LoadFrameSet(int set, const CString& wizardFolder, const char* prefix, int first, int end);

    // Replaces the file reader (tests); the default reads files from disk.
    void SetFrameReader(FrameReader reader) { m_reader = std::move(reader); }

    // Reads a picture file as the picture utilities do: the whole file after
    // its 14-byte header. False when it cannot be opened.
    static bool ReadPictureFile(const CString& path, std::vector<BYTE>& dib);

private:
    std::vector<std::vector<std::shared_ptr<std::vector<BYTE>>>> m_sets;
    BOOL m_bFramesLoaded = FALSE;
    FrameReader m_reader;
};
