#include "platform/core/document.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class NoteDocument : public CDocument {
public:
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
        CFile file(Path("short.chr"), CFile::modeCreate | CFile::modeWrite);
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
    for (const auto& v : vectors) {
        vyx::ContentDigest digest;
        // In uneven blocks, as a file is read.
        for (std::size_t at = 0; at < v.bytes.size(); at += 4093)
            digest.Add(v.bytes.data() + at, std::min<std::size_t>(4093, v.bytes.size() - at));
        const vyx::ContentStamp stamp = digest.Finish();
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
    ASSERT_TRUE(note.LastKnownFile());
    EXPECT_EQ(note.LastKnownFile()->content, vyx::ContentOf(path));
    const vyx::FileContent written = note.LastKnownFile()->content;
    NoteDocument reader;
    ASSERT_TRUE(reader.OnOpenDocument(path));
    EXPECT_EQ(reader.LastKnownFile()->content, written);
    note.text = "second";
    ASSERT_TRUE(note.OnSaveDocument(path));
    EXPECT_NE(note.LastKnownFile()->content, written);
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining(CDocument::kFailedToOpen);
    EXPECT_FALSE(reader.OnOpenDocument(Path("none.dat")));
    EXPECT_EQ(reader.LastKnownFile()->path, path);
    EXPECT_EQ(reader.LastKnownFile()->content, written);
}
