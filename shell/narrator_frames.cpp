/*
 * Loads the narrator's pictures from numbered bitmap files into memory, one list per set, and
 * hands them out by set and index. LoadNarratorFrames walks the table of sets, LoadFrameSet builds
 * each file name and reads it through m_reader, and Frame looks up the stored result.
 */
#include "shell/narrator_frames.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"

// The end number is exclusive: 1 and 45 load files 01 to 44. Progress grows by end/400 per row
// (45/400 = 0.1125), except that WEN counts as 40; a negative value reports nothing.
const std::vector<NarratorSetLoad>& NarratorSetLoads() {
    static const std::vector<NarratorSetLoad> loads = {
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
    return loads;
}

CString WizardFolderFor(const CString& installFolder, const CString& cdFolder,
                        const CString& wizardFlag) {
    bool installed = !wizardFlag.IsEmpty() && wizardFlag[0] == '1';
    return (installed ? installFolder : cdFolder) + "\\Wizard\\";
}

// Prefix "WAP" and frame 7 give "WAP00007.bmp".
CString NarratorFrameFileName(const CString& wizardFolder, const char* prefix, int frame) {
    CString number;
    number.Format("%02d", frame);
    return wizardFolder + prefix + "000" + number + ".bmp";
}

CString SummonProgressText(float fraction) {
    CString text;
    // The product is taken in double precision: 0.35f gives 34, not 35.
    text.Format("%d%c", static_cast<int>(static_cast<double>(fraction) * 100), '%');
    return text;
}

CNarratorFrames::CNarratorFrames() : m_sets(kNarratorSetCount), m_reader(&ReadPictureFile) {}

int CNarratorFrames::FrameCount(int set) const {
    if (set < 0 || set >= kNarratorSetCount)
        return 0;
    return static_cast<int>(m_sets[static_cast<std::size_t>(set)].size());
}

// An index outside the loaded set and a frame without a picture both give an empty block.
DibBlock CNarratorFrames::Frame(int set, int index) const {
    if (index < 0 || index >= FrameCount(set))
        return {};
    const auto& picture = m_sets[static_cast<std::size_t>(set)][static_cast<std::size_t>(index)];
    if (!picture || picture->empty())
        return {};
    return {picture->data(), picture->size()};
}

// A set that stops short does not stop the others, and the loaded flag is set once all have been
// tried.
void CNarratorFrames::LoadNarratorFrames(const CString& wizardFolder,
                                         const ProgressSink& progress) {
    for (const NarratorSetLoad& load : NarratorSetLoads()) {
        LoadFrameSet(load.set, wizardFolder, load.prefix, load.first, load.end);
        if (load.progress >= 0 && progress)
            progress(load.progress);
    }
    m_bFramesLoaded = TRUE;
}

// Replaces the set's earlier frames. File number n lands at index n - first, so file 01 is frame
// 0. The first file that cannot be opened ends the set with one message, keeping the frames before
// it.
void CNarratorFrames::LoadFrameSet(int set, const CString& wizardFolder, const char* prefix,
                                   int first, int end) {
    if (set < 0 || set >= kNarratorSetCount)
        return;
    auto& frames = m_sets[static_cast<std::size_t>(set)];
    frames.clear();
    for (int n = first; n < end; ++n) {
        CString path = NarratorFrameFileName(wizardFolder, prefix, n);
        auto picture = std::make_shared<std::vector<BYTE>>();
        if (!m_reader(path, *picture)) {
            AfxMessageBox("Unable to load Wizard image bitmap file: " + path);
            return;
        }
        frames.push_back(std::move(picture));
    }
}

// Drops the 14-byte bitmap file header, so that the data begins at the DIB's own header. False
// means only that the file did not open; a short or failed read returns true with an empty
// picture, which keeps its place so later indexes do not shift.
bool CNarratorFrames::ReadPictureFile(const CString& path, std::vector<BYTE>& dib) {
    dib.clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    constexpr std::uint64_t kFileHeader = 14;
    std::uint64_t length = file.GetLength();
    BYTE header[kFileHeader];
    if (length < kFileHeader || file.Read(header, kFileHeader) != kFileHeader)
        return true; // opened but unreadable: a frame without a picture
    std::vector<BYTE> bits(static_cast<std::size_t>(length - kFileHeader));
    if (file.Read(bits.data(), static_cast<UINT>(bits.size())) == bits.size())
        dib = std::move(bits);
    return true;
}
