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
inline constexpr NarratorSetLoad kNarratorSetLoads[] = {
    {kSetWAP, "WAP", 1, 45, 0.1125f},     {kSetWTK, "WTK", 1, 50, 0.2375f},
    {kSetWPL, "WPL", 1, 20, 0.2875f},     {kSetWHL, "WHL", 1, 5, 0.3f},
    {kSetWAO, "WAO", 1, 15, 0.3375f},     {kSetWHO, "WHO", 1, 5, 0.35f},
    {kSetWEX, "WEX", 1, 10, 0.375f},      {kSetWHX, "WHX", 1, 5, 0.3875f},
    {kSetWHT, "WHT", 1, 5, 0.4f},         {kSetWRT, "WRT", 1, 10, 0.425f},
    {kSetWIM, "WIM", 1, 15, 0.4625f},     {kSetWDI, "WDI", 1, 45, 0.575f},
    {kSetWEN, "WEN", 1, 38, 0.675f},      {kSetWUR, "WUR", 1, 25, 0.7375f},
    {kSetWHV, "WHV", 1, 5, 0.75f},        {kSetWBW, "WBW", 1, 20, 0.8f},
    {kSetShortWAP, "WAP", 1, 5, 0.8125f}, {kSetWUL, "WUL", 1, 25, 0.875f},
    {kSetWPR, "WPR", 1, 20, -1.0f},       {kSetWLS, "WLS", 1, 10, -1.0f},
    {kSetWHS, "WHS", 1, 5, -1.0f},        {kSetWHU, "WHU", 1, 5, -1.0f},
    {kSetWHR, "WHR", 1, 5, -1.0f},
};

// A gesture code of a script step: its name in the Script Writer, the set it
// shows and whether it shows the set backwards.
struct NarratorGestureCode {
    int code;
    const char* name;
    NarratorSet set;
    bool reverse;
};
inline constexpr NarratorGestureCode kNarratorGestureCodes[] = {
    {1, "WIZ_ENCHANTMENT", kSetWEN, false},
    {2, "WIZ_POINTING_UPPER_LEFT", kSetWUL, false},
    {3, "WIZ_APPEARING", kSetWAP, false},
    {4, "WIZ_POINTING_LEFT", kSetWPL, false},
    {5, "WIZ_POINTING_RIGHT", kSetWPR, false},
    {6, "WIZ_GESTURE_LEFT", kSetWLS, false},
    {7, "WIZ_GESTURE_RIGHT", kSetWRT, false},
    {8, "WIZ_BOW", kSetWBW, false},
    {9, "WIZ_POINTING_UPPER_RIGHT", kSetWUR, false},
    {10, "WIZ_STAND", kSetWIM, false},
    {11, "WIZ_LEAN", kSetLean, false},
    {12, "WIZ_DISAPPEARING", kSetWDI, false},
    {13, "WIZ_TALK", kSetWTK, false},
    {14, "WIZ_GESTURE_RIGHT_HOLD", kSetWHT, false},
    {15, "WIZ_EXPLAIN", kSetWEX, false},
    {16, "WIZ_EXPLAIN_HOLD", kSetWHX, false},
    {17, "WIZ_POINTING_UPPER_RIGHT_HOLD", kSetWHV, false},
    {18, "WIZ_POINTING_LEFT_HOLD", kSetWHL, false},
    {19, "WIZ_ARMS_OPEN", kSetWAO, false},
    {20, "WIZ_ARMS_OPEN_HOLD", kSetWHO, false},
    {21, "WIZ_GESTURE_RIGHT_REVERSE", kSetWRT, true},
    {22, "WIZ_EXPLAIN_REVERSE", kSetWEX, true},
    {23, "WIZ_POINTING_UPPER_RIGHT_REVERSE", kSetWUR, true},
    {24, "WIZ_POINTING_LEFT_REVERSE", kSetWPL, true},
    {25, "WIZ_ARMS_OPEN_REVERSE", kSetWAO, true},
    {26, "WIZ_FAKE", kSetShortWAP, true},
    {27, "WIZ_GESTURE_LEFT_REVERSE", kSetWLS, true},
    {28, "WIZ_GESTURE_LEFT_HOLD", kSetWHS, false},
    {29, "WIZ_POINTING_UPPER_LEFT_HOLD", kSetWHU, false},
    {30, "WIZ_POINTING_UPPER_LEFT_REVERSE", kSetWUL, true},
    {31, "WIZ_POINTING_RIGHT_HOLD", kSetWHR, false},
    {32, "WIZ_POINTING_RIGHT_REVERSE", kSetWPR, true},
    {33, "WIZ_BOW_REVERSE", kSetWBW, true},
    {88, "WIZ_HAT", kSetHat, false},
};

// The number of frames the loader reads for a set (0 for the lean and hat sets).
constexpr int NarratorSetFrameCount(NarratorSet set) {
    for (const NarratorSetLoad& load : kNarratorSetLoads) {
        if (load.set == set)
            return load.end - load.first;
    }
    return 0;
}

// The Wizard folder: Install + "\Wizard\" when the profile value Flags/Wizard
// begins with "1", else the CD folder + "\Wizard\".
CString WizardFolderFor(const CString& installFolder, const CString& cdFolder,
                        const CString& wizardFlag);

// Wizard folder + prefix + "000" + two-digit frame number + ".bmp".
inline CString NarratorFrameFileName(const CString& wizardFolder, const char* prefix, int frame) {
    CString number;
    number.Format("%02d", frame);
    return wizardFolder + prefix + "000" + number + ".bmp";
}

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
