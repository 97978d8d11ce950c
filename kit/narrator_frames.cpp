/*
 * Chooses the Wizard folder, reads the narrator's numbered picture files into memory and hands out
 * single frames by set and index. LoadNarratorFrames walks the load table, LoadFrameSet fills one
 * set through the replaceable reader, and Frame serves the stored bytes. Before loading, each set
 * counts zero frames; a missing file shortens only its own set.
 */
#include "kit/narrator_frames.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"

CString WizardFolderFor(const CString& installFolder, const CString& cdFolder,
                        const CString& wizardFlag) {
    // Only the first character counts: "1" and "10" both choose the installed folder, "0" or an
    // empty value the CD folder.
    bool installed = !wizardFlag.IsEmpty() && wizardFlag[0] == '1';
    return (installed ? installFolder : cdFolder) + "\\Wizard\\";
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

DibBlock CNarratorFrames::Frame(int set, int index) const {
    if (index < 0 || index >= FrameCount(set))
        return {};
    const auto& picture = m_sets[static_cast<std::size_t>(set)][static_cast<std::size_t>(index)];
    if (!picture || picture->empty())
        return {};
    // The block points into the stored picture and is no copy, so it must not be used after
    // LoadFrameSet clears this set.
    return {picture->data(), picture->size()};
}

void CNarratorFrames::LoadNarratorFrames(const CString& wizardFolder,
                                         const ProgressSink& progress) {
    for (const NarratorSetLoad& load : kNarratorSetLoads) {
        LoadFrameSet(load.set, wizardFolder, load.prefix, load.first, load.end);
        if (load.progress >= 0 && progress)
            progress(load.progress);
    }
    // Set even when files were missing: it tells that loading ran, not that the sets are complete.
    m_bFramesLoaded = TRUE;
}

void CNarratorFrames::LoadFrameSet(int set, const CString& wizardFolder, const char* prefix,
                                   int first, int end) {
    if (set < 0 || set >= kNarratorSetCount)
        return;
    auto& frames = m_sets[static_cast<std::size_t>(set)];
    frames.clear();
    // With first 1 and end 5, files 1 to 4 become indexes 0 to 3. If file 3 is missing, the set
    // keeps two frames and FrameCount gives 2.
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
