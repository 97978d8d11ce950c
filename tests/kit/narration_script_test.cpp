/*
 * Pins down the binary form of a narration script: a list of entries, each a list of steps with a
 * code and a position. Store and Load run the script's Serialize over a memory file, so the tests
 * compare raw bytes in one direction and plain Step values, taken by Contents, in the other. Most
 * of the cases start from the bytes of TwoStepFixture and change or cut them. The offsets used
 * there depend on the fixture's exact layout, so a change to the fixture means working them out
 * again.
 */
#include "kit/narration_script.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Each int is cut to one byte, so wider numbers must be spelled out low byte first: 120 as a
// 32-bit value is 0x78, 0, 0, 0.
void Append(Bytes& bytes, std::initializer_list<int> values) {
    for (int v : values)
        bytes.push_back(static_cast<BYTE>(v));
}
void AppendText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// One entry of two steps: code 13 at (120, 40), then code 10 at (120, 40).
Bytes TwoStepFixture() {
    Bytes b;
    // The entry count 1, then the tag 0xFFFF that introduces a new class, schema 0 and the name
    // length 8. The name follows without a terminating zero.
    Append(b, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00});
    AppendText(b, "CObArray");
    // The entry's step count 2, then a new class again, with schema 0x5C (92) and a name of 9
    // characters. These fields start at offsets 16, 18, 20 and 22.
    Append(b, {0x02, 0x00, 0xFF, 0xFF, 0x5C, 0x00, 0x09, 0x00});
    AppendText(b, "CScriptOb");
    Append(b, {0x0D, 0, 0, 0, 0x78, 0, 0, 0, 0x28, 0, 0, 0});
    // Classes and objects share one numbering from 1: the array class is 1, the entry 2, the step
    // class 3 and the first step 4. The second step therefore names its class as 0x8003, the high
    // bit marking a class.
    Append(b, {0x03, 0x80, 0x0A, 0, 0, 0, 0x78, 0, 0, 0, 0x28, 0, 0, 0});
    return b;
}

Bytes Store(CArrayOfArrays& script) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        script.Serialize(ar);
        // The archive buffers its output, so it is closed before the file's bytes are taken.
        ar.Close();
    }
    return file.Bytes();
}

void Load(CArrayOfArrays& script, const Bytes& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    script.Serialize(ar);
}

struct Step {
    int code, x, y;
    bool operator==(const Step&) const = default;
};
// Copies the values out of the steps, so that two scripts compare equal by content although they
// hold different step objects.
std::vector<std::vector<Step>> Contents(const CArrayOfArrays& script) {
    std::vector<std::vector<Step>> out;
    for (int e = 0; e < script.GetEntryCount(); ++e) {
        out.emplace_back();
        for (int s = 0; s < script.GetStepCount(e); ++s) {
            const CScriptOb* step = script.GetStep(e, s);
            out.back().push_back({step->m_nCode, step->m_nX, step->m_nY});
        }
    }
    return out;
}

} // namespace

TEST(NarrationScript, WritesTheTwoStepFixtureByteForByte) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, 13, 120, 40);
    script.AddStep(0, 10, 120, 40);
    EXPECT_EQ(Store(script), TwoStepFixture());
}

TEST(NarrationScript, ReadsTheTwoStepFixture) {
    CArrayOfArrays script;
    Load(script, TwoStepFixture());
    EXPECT_EQ(Contents(script), (std::vector<std::vector<Step>>{{{13, 120, 40}, {10, 120, 40}}}));
}

TEST(NarrationScript, RoundTripKeepsEntriesStepOrderAndEmptyEntries) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, 3, 10, 20);
    script.AddStep(0, 13, -5, 600);
    script.AddEntry(); // an entry with no steps
    script.AddEntry();
    script.AddStep(2, 88, 1, 2);
    Bytes bytes = Store(script);

    // The second entry array refers to the class as 0x8001; the empty one has count 0.
    CArrayOfArrays back;
    Load(back, bytes);
    EXPECT_EQ(Contents(back), Contents(script));
    EXPECT_EQ(back.GetStepCount(1), 0);
}

// The first file has two entries of one step and the second has one entry of two steps, so a load
// that appended would give three entries.
TEST(NarrationScript, LoadingAgainKeepsOnlyTheSecondFile) {
    CArrayOfArrays first;
    first.AddEntry();
    first.AddStep(0, 1, 1, 1);
    first.AddEntry();
    first.AddStep(1, 2, 2, 2);

    CArrayOfArrays script;
    Load(script, Store(first));
    Load(script, TwoStepFixture());
    EXPECT_EQ(script.GetEntryCount(), 1);
    EXPECT_EQ(script.GetStepCount(0), 2);
}

TEST(NarrationScript, AcceptsTheArchiveFormsTheWriterNeverUses) {
    // An entry that refers back to the first entry (object 2), a null entry,
    // and a step that refers back to step 4.
    Bytes b;
    Append(b, {0x03, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00});
    AppendText(b, "CObArray");
    Append(b, {0x02, 0x00, 0xFF, 0xFF, 0x5C, 0x00, 0x09, 0x00});
    AppendText(b, "CScriptOb");
    Append(b, {0x0D, 0, 0, 0, 0x78, 0, 0, 0, 0x28, 0, 0, 0});
    Append(b, {0x04, 0x00}); // step 4 again
    Append(b, {0x02, 0x00}); // entry 2 again
    Append(b, {0x00, 0x00}); // a null entry
    CArrayOfArrays script;
    Load(script, b);
    // The reference to entry 2 yields a full copy of its two steps, and the null entry becomes an
    // entry without steps, so the entry count of 3 is kept.
    EXPECT_EQ(Contents(script),
              (std::vector<std::vector<Step>>{
                  {{13, 120, 40}, {13, 120, 40}}, {{13, 120, 40}, {13, 120, 40}}, {}}));
    // Each entry owns its own steps.
    EXPECT_NE(script.GetStep(0, 0), script.GetStep(0, 1));
    EXPECT_NE(script.GetStep(0, 0), script.GetStep(1, 0));
}

TEST(NarrationScript, RefusesOtherClassesSchemasAndTruncation) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes wrongSchema = TwoStepFixture();
    wrongSchema[20] = 0x5D; // CScriptOb schema 93
    Bytes wrongArraySchema = TwoStepFixture();
    wrongArraySchema[4] = 0x01;
    Bytes wrongName = TwoStepFixture();
    wrongName[8] = 'D';
    Bytes truncated = TwoStepFixture();
    // Leaves one of the four bytes of the last step's y, so the data ends inside a number.
    truncated.resize(truncated.size() - 3);
    Bytes badIndex = TwoStepFixture();
    // The last 14 bytes are the second step's two-byte class tag and its three 32-bit numbers, so
    // this changes the low byte of 0x8003.
    badIndex[badIndex.size() - 14] = 0x09; // class tag 0x8009 refers to nothing
    // A count word of 0xFFFF means that a 32-bit count follows, here 0x7FFFFFFF, with no entries
    // behind it.
    Bytes hugeCount = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    for (const Case& c : {Case{"step schema", wrongSchema}, Case{"array schema", wrongArraySchema},
                          Case{"class name", wrongName}, Case{"truncated", truncated},
                          Case{"class index", badIndex}, Case{"count", hugeCount}}) {
        CArrayOfArrays script;
        EXPECT_THROW(Load(script, c.bytes), CArchiveException) << c.name;
    }
}

TEST(NarrationScript, ABadFileOpensAsAnEmptyDocumentWithTheFrameworksMessage) {
    TempFolder temp{"kit_script_test"};
    const std::filesystem::path& folder = temp.Path();
    CString path = vyx::ProgramPath(folder / "Bad.spt");
    {
        // The inner block closes the file before the script opens it by its path.
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        Bytes bytes = TwoStepFixture();
        // The first 20 bytes end just after the second 0xFFFF tag, before the step class's schema.
        bytes.resize(20);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    CArrayOfArrays script;
    // Gives the script an entry beforehand, so that the count of 0 at the end shows that the
    // failed open emptied it.
    script.AddEntry();
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("");
    EXPECT_FALSE(script.OnOpenDocument(path));
    EXPECT_EQ(script.GetEntryCount(), 0);
}
