// libFuzzer target: the bytes are the index file of a data store. A store
// either refuses the index (and the read-only reader of another program
// refuses it too) or takes it whole: every data-file name is one the store
// makes, no two entries name one data file (in any letter case), every
// name it finds leads into the store's folder or nowhere, and an entry
// added and saved loads again beside the same entries, as does the store
// once that entry is removed.
// Built by scripts/fuzz-store-index (docs/architecture.md).

#include "platform/core/collections.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "records/data_store.h"
#include "records/read_only_store.h"
#include "tests/records/store_entries.h"
#include "tools/fuzz/fuzz_support.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Paths that stay the same for the whole run; the inputs share them and nothing else here.
struct Run {
    std::filesystem::path folder;
    std::filesystem::path storeFolder;
};

// Made on the first call. LLVMFuzzerInitialize fills it in, and each input then only reads it.
Run& TheRun() {
    static Run run;
    return run;
}

// Interleaves the two lists, so names A, B with files 1, 2 give A, 1, B, 2, and one vector
// comparison checks names, files and their order. The lengths are compared first because the loop
// indexes both lists by the count of names.
std::vector<CString> Entries(const records::NameList& names, const records::NameList& files) {
    if (names.GetSize() != files.GetSize())
        fuzzing::Fault("a store holds lists of different lengths");
    std::vector<CString> entries;
    for (int i = 0; i < names.GetSize(); ++i) {
        entries.push_back(names[i]);
        entries.push_back(files[i]);
    }
    return entries;
}

std::vector<CString> Entries(CFileList& store) {
    return Entries(store.GetNames(), store.GetFileNames());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Run& run = TheRun();
    run.folder = fuzzing::RunFolder("store_index_fuzz");
    std::filesystem::create_directories(run.folder / "profile");
    std::filesystem::create_directories(run.folder / "cd");
    std::filesystem::create_directories(run.folder / "install");
    ::setenv("VYX_PROFILE_DIR", (run.folder / "profile").c_str(), 1);
    // Written after VYX_PROFILE_DIR is set, so the settings go to the run's own profile, and
    // before the first store is constructed.
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(run.folder / "install"));
    profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(run.folder / "cd") + "\\");
    // Boxes answer with their default button, so a message about a bad index can't hold up the
    // run.
    vyx::SetMessageBoxes(std::make_shared<fuzzing::QuietBoxes>());
    {
        CFileList made(CFileList::kCharacters); // makes the store's folders
        run.storeFolder = vyx::NativePath(made.GetFolderPath());
    }
    return 0;
}

// Takes one index through its whole life: written, opened, checked, extended, reopened, reduced
// and reopened again. A broken rule aborts in Fault, so each step may rely on the checks before
// it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Run& run = TheRun();
    std::error_code ignored;
    // Files left by the previous input would make the result depend on more than these bytes.
    for (const auto& entry : std::filesystem::directory_iterator(run.storeFolder, ignored))
        std::filesystem::remove(entry.path(), ignored);
    {
        // The inner block closes the stream, so the bytes are flushed before the store and the
        // other reader open the file.
        std::ofstream out(run.storeFolder / "index.ich", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CFileList store(CFileList::kCharacters);
    const CStringArray otherProgramsNames = vyx::ReadStoreNames(store.GetFolderPath(), "index.ich");
    if (!store.IsUsable()) {
        // For a refused index the reader must return an empty list. A refusal by both is a good
        // outcome and ends the input.
        if (otherProgramsNames.GetSize() != 0)
            fuzzing::Fault("another program reads names from an index the store refuses");
        return 0;
    }
    // Equal counts are checked first, since the loop below indexes both lists by one count; it
    // also requires the same order.
    if (otherProgramsNames.GetSize() != store.GetNames().GetSize())
        fuzzing::Fault("another program reads other names than the store");
    for (int i = 0; i < otherProgramsNames.GetSize(); ++i)
        if (otherProgramsNames[i] != store.GetNames()[i])
            fuzzing::Fault("another program reads other names than the store");

    // Copied before the store is changed, as both reopened stores are measured against it.
    const std::vector<CString> before = Entries(store);
    std::set<CString> sharedKeys;
    for (const CString& fileName : store.GetFileNames()) {
        if (!CFileList::IsDataFileName(fileName))
            fuzzing::Fault("a store takes a data-file name it never makes");
        // Folding the case makes "A.DAT" and "a.dat" one key, and insert reports false for the
        // second.
        CString key = fileName;
        key.MakeUpper();
        if (!sharedKeys.insert(key).second)
            fuzzing::Fault("a store takes an index that lists one data file twice");
    }
    for (const CString& name : store.GetNames()) {
        // An empty path means the name leads nowhere, which is allowed. Any other must begin with
        // the store's folder and end in a data-file name.
        const CString path = store.FindByName(name);
        if (!path.IsEmpty() &&
            (path.Left(store.GetFolderPath().GetLength()) != store.GetFolderPath() ||
             !CFileList::IsDataFileName(vyx::BaseName(path))))
            fuzzing::Fault("a name leads out of the store's folder");
    }

    const CString added = AddNamedEntry(store, "Fuzzed Entry");
    if (added.IsEmpty())
        fuzzing::Fault("an entry could not be added to a store that took its index");
    // The new entry is expected last, after the old ones in their old order. The store lists bare
    // file names, so the folder is cut from the added path.
    std::vector<CString> expected = before;
    expected.push_back("Fuzzed Entry");
    expected.push_back(vyx::BaseName(added));
    {
        // A new store on the same folder shows what was really saved, not what the first object
        // holds in memory.
        CFileList again(CFileList::kCharacters);
        if (!again.IsUsable())
            fuzzing::Fault("a store refuses the index it saved");
        if (Entries(again) != expected)
            fuzzing::Fault("a saved index loads other entries");
        if (!again.RemoveEntryOfFile(added))
            fuzzing::Fault("the added entry could not be removed");
    }
    // Opened only after the block above has destroyed the store that removed the entry, so this
    // one reads the index as that store left it.
    CFileList last(CFileList::kCharacters);
    if (!last.IsUsable() || Entries(last) != before)
        fuzzing::Fault("removing the added entry leaves other entries");
    return 0;
}
