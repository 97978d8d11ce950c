#include "platform/core/document.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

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
