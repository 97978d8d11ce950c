/*
 * Saves and opens small documents in a temporary folder and checks the bytes on disk, the messages
 * shown on failure and what a document remembers of its file. NoteDocument supplies the contents;
 * the base class opens the file, calls Serialize and reports errors. Expected message boxes are
 * scripted before the call that raises them. The last two tests cover the ways to tell whether a
 * file still holds known bytes: by a stamp of size and SHA-256, or by the bytes themselves.
 */
#include "platform/core/document.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class NoteDocument : public CDocument {
public:
    // Both branches must name the fields in the same order, since the archive holds no field names
    // to match them by.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << text << number;
        else
            ar >> text >> number;
    }
    void DeleteContents() override {
        text.Empty();
        number = 0;
    }
    CString text;
    int number = 0;
};

// The folder is a member, so each test works in one of its own and the same file names can be used
// again.
class DocumentTest : public ::testing::Test {
protected:
    CString Path(const char* name) const { return CString((folder / name).string()); }
    TempFolder folder{"vyx-doc"};
};

} // namespace

TEST_F(DocumentTest, SavesAndOpens) {
    NoteDocument doc;
    doc.text = "Aldor";
    doc.number = 7;
    ASSERT_TRUE(doc.OnSaveDocument(Path("a.chr")));
    // One byte for the length, five for "Aldor" and four for the number make 10.
    EXPECT_EQ(vyx::FileSize(Path("a.chr")), 1 + 5 + 4);
    NoteDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(Path("a.chr")));
    EXPECT_EQ(loaded.text, "Aldor");
    EXPECT_EQ(loaded.number, 7);
    EXPECT_FALSE(loaded.IsModified());
}

TEST_F(DocumentTest, ReportsTheFrameworkMessages) {
    NoteDocument doc;
    {
        // The block closes the file before the document tries to read it.
        CFile file(Path("short.chr"), CFile::modeCreate | CFile::modeWrite);
        // The length byte promises five characters and only two follow, so the read runs out of
        // data. The literal is split because "A" is a hex digit and would otherwise be taken into
        // the \x05 escape.
        file.Write("\x05"
                   "Al",
                   3);
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(CDocument::kUnexpectedFormat);
        EXPECT_FALSE(doc.OnOpenDocument(Path("short.chr")));
    }
    // A save says why it failed.
    {
        ScriptedMessageBoxes boxes;
        // The general message comes first, then a blank line and the reason, and the whole text is
        // compared.
        boxes.Expect(CString(CDocument::kFailedToSave) + "\n\nIts folder does not exist.");
        EXPECT_FALSE(doc.OnSaveDocument(Path("no-such-folder/x.chr")));
    }
    {
        FullDisk disk;
        ScriptedMessageBoxes boxes;
        boxes.Expect(CString(CDocument::kFailedToSave) + "\n\nThe disk is full.");
        EXPECT_FALSE(doc.OnSaveDocument(Path("full.chr")));
    }
}

// A file that went between a look at it and the open (another program
// deleted it) is named with why it could not be opened.
TEST_F(DocumentTest, AFailedOpenNamesTheFileAndWhy) {
    NoteDocument doc;
    doc.text = "Aldor";
    ASSERT_TRUE(doc.OnSaveDocument(Path("gone.chr")));
    // The file must be there at this look, so that the deletion after it is what makes the open
    // fail.
    ASSERT_TRUE(vyx::FileExists(Path("gone.chr")));
    ASSERT_TRUE(vyx::DeleteFile(Path("gone.chr")));
    const struct {
        CString path;
        CString why;
    } cases[] = {
        {Path("gone.chr"), vyx::DisplayPath(Path("gone.chr")) + " was not found."},
        {Path("no-such-folder/x.chr"),
         vyx::DisplayPath(Path("no-such-folder/x.chr")) + " was not found."},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        boxes.Expect(CString(CDocument::kFailedToOpen) + "\n\n" + c.why);
        EXPECT_FALSE(doc.OnOpenDocument(c.path)) << c.path.str();
        // Shows that the box really appeared; a silent failure would leave the expectation
        // pending.
        EXPECT_EQ(boxes.Pending(), 0u);
    }
}

// A document knows the stamp of the bytes it last read or wrote: the
// SHA-256 of the bytes themselves, whatever file they are in; a failed open
// leaves the file known before.
TEST_F(DocumentTest, KnowsTheStampOfTheBytesItLastReadOrWrote) {
    const struct {
        std::string bytes;
        const char* sha256;
    } vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The empty text never enters the block loop, so Finish must also work with nothing added. The
    // million bytes take 245 blocks, the last of 1308 bytes, which is why the block size is
    // limited to what remains.
    for (const auto& v : vectors) {
        vyx::ContentDigest digest;
        // In uneven blocks, as a file is read.
        for (std::size_t at = 0; at < v.bytes.size(); at += 4093)
            digest.Add(v.bytes.data() + at, std::min<std::size_t>(4093, v.bytes.size() - at));
        const vyx::ContentStamp stamp = digest.Finish();
        // Two digits for each of 32 bytes and a closing zero. Each snprintf writes two digits and
        // a zero, and the next one overwrites that zero.
        char hex[65] = {};
        for (std::size_t i = 0; i < stamp.digest.size(); ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", stamp.digest[i]);
        EXPECT_STREQ(hex, v.sha256) << v.bytes.size() << " bytes";
        EXPECT_EQ(stamp.size, v.bytes.size());
    }

    NoteDocument note;
    note.text = "first";
    const CString path = Path("note.dat");
    ASSERT_TRUE(note.OnSaveDocument(path));
    // Checked before it is dereferenced, as a document may know no file.
    ASSERT_TRUE(note.LastKnownFile());
    EXPECT_EQ(note.LastKnownFile()->Content(), vyx::ContentOf(path));
    // A copy, because the next save of this note replaces what it knows.
    const vyx::FileContent written = note.LastKnownFile()->Content();
    NoteDocument reader;
    ASSERT_TRUE(reader.OnOpenDocument(path));
    EXPECT_EQ(reader.LastKnownFile()->Content(), written);
    note.text = "second";
    ASSERT_TRUE(note.OnSaveDocument(path));
    EXPECT_NE(note.LastKnownFile()->Content(), written);
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining(CDocument::kFailedToOpen);
    EXPECT_FALSE(reader.OnOpenDocument(Path("none.dat")));
    // The failed open of "none.dat" must change neither the path nor the content known from the
    // earlier open.
    EXPECT_EQ(reader.LastKnownFile()->path, path);
    EXPECT_EQ(reader.LastKnownFile()->Content(), written);
}

namespace {

// A document that keeps its saved file's bytes itself, as a store keeps
// its index's.
class BytesKeepingNote : public NoteDocument {
public:
    // Returns the bytes that were written, or nothing if the save failed. The base class fills the
    // vector through the pointer it is given, while the lambda writes the usual contents.
    std::optional<std::vector<BYTE>> SaveKeeping(const CString& path) {
        std::optional<std::vector<BYTE>> written;
        if (!SaveDocumentWith(
                path, [this](CArchive& ar) { Serialize(ar); }, &written))
            return std::nullopt;
        return written;
    }
};

} // namespace

TEST_F(DocumentTest, AFileHoldsExactlyTheBytesItWasLastGiven) {
    namespace fs = std::filesystem;
    BytesKeepingNote note;
    note.text = "kept";
    const CString path = Path("kept.dat");
    const std::optional<std::vector<BYTE>> written = note.SaveKeeping(path);
    ASSERT_TRUE(written);
    std::vector<BYTE> onDisk;
    ASSERT_TRUE(vyx::ReadWholeFile(path, onDisk));
    EXPECT_EQ(*written, onDisk);
    EXPECT_FALSE(note.LastKnownFile()) << "the caller keeps the bytes, not a stamp";

    // Clears the path first, since a folder there could not be opened as a file. With an empty
    // vector it still creates the file, of zero length.
    const auto put = [](const fs::path& file, std::vector<BYTE> bytes) {
        fs::remove_all(file);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    std::vector<BYTE> changed = *written;
    // Flips the lowest bit of the last byte, so the size stays equal and only the content can tell
    // the files apart.
    changed.back() ^= 1;
    std::vector<BYTE> longer = *written;
    longer.push_back(0);
    const std::vector<BYTE> shorter(written->begin(), written->end() - 1);
    // Over a read's largest block (1 MiB), changed only in the last one.
    std::vector<BYTE> large(2 * 1024 * 1024 + 100, 7);
    std::vector<BYTE> largeChangedLate = large;
    // The file is two full MiB and 100 bytes long, so a byte 10 from the end lies in the short
    // third block. A comparison that stopped after the first or second block would miss it.
    largeChangedLate[large.size() - 10] = 8;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::vector<BYTE> kept;
        bool holds;
    };
    // The missing file, the folder and the pipe are compared with empty bytes on purpose: treating
    // "nothing could be read" as "zero bytes" would wrongly report a match. Only an existing
    // regular file of zero length holds empty content.
    const Case cases[] = {
        {"the same bytes written again", [&](const fs::path& f) { put(f, *written); }, *written,
         true},
        {"one bit changed", [&](const fs::path& f) { put(f, changed); }, *written, false},
        {"a byte longer", [&](const fs::path& f) { put(f, longer); }, *written, false},
        {"a byte shorter", [&](const fs::path& f) { put(f, shorter); }, *written, false},
        {"empty, as kept", [&](const fs::path& f) { put(f, {}); }, {}, true},
        {"many blocks, as kept", [&](const fs::path& f) { put(f, large); }, large, true},
        {"many blocks, changed in the last", [&](const fs::path& f) { put(f, largeChangedLate); },
         large, false},
        {"missing", [](const fs::path& f) { fs::remove_all(f); }, {}, false},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, {}, false},
        {"a pipe, never waited on",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString file = Path("other.dat");
        // All cases share one path, so whatever the case before left there, be it a file, folder
        // or pipe, is removed first.
        fs::remove_all(vyx::NativePath(file));
        c.make(vyx::NativePath(file));
        EXPECT_EQ(vyx::FileHolds(file, c.kept), c.holds);
        // Judged by the stamp alone, as once the bytes are let go.
        vyx::ContentDigest kept;
        kept.Add(c.kept.data(), c.kept.size());
        // The stamp must give the same answer as the bytes in each case, including those where
        // there is no regular file to read.
        EXPECT_EQ(vyx::FileHolds(file, vyx::LazyStamp(kept.Finish())), c.holds);
    }
}
