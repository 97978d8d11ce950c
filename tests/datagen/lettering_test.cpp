// What the generated pictures letter, read over the controls their windows
// place on them: every text whole, clear of the controls and of the other
// texts, and in letters large enough to read.

#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontInfo>

#include <stdexcept>

namespace {

using datagen::picture::LetteredText;

std::string Where(const QRect& r) {
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ", " +
           std::to_string(r.right() + 1) + ", " + std::to_string(r.bottom() + 1) + ")";
}

std::string Named(const LetteredText& text) {
    return "\"" + text.text.simplified().toStdString() + "\" at " + Where(text.ink);
}

} // namespace

TEST(Lettering, EveryTextIsWholeClearOfControlsAndOtherTextsAndLargeEnough) {
    TestApp();
    TempFolder folder{"vyx-lettering"};
    const datagen::Folders folders{vyx::testing::ProgramSourceDataFolder(),
                                   vyx::ProgramPath(folder / "CD"),
                                   vyx::ProgramPath(folder / "Install")};
    datagen::picture::NoteLettering(true);
    for (const datagen::GeneratorEntry& generator : datagen::Generators())
        generator.run(folders);
    const std::vector<datagen::picture::PictureNotes> pictures = datagen::picture::NotedPictures();
    datagen::picture::NoteLettering(false);
    ASSERT_GT(pictures.size(), 100u);
    for (const datagen::picture::PictureNotes& picture : pictures) {
        const std::string name = vyx::NativePath(picture.path).filename().string();
        for (std::size_t i = 0; i < picture.texts.size(); ++i) {
            const LetteredText& text = picture.texts[i];
            EXPECT_FALSE(text.cut) << name << ": " << Named(text) << " is cut";
            EXPECT_GE(text.pixelSize, datagen::picture::kSmallestLetters)
                << name << ": " << Named(text) << " is too small";
            for (const QRect& control : picture.controls)
                EXPECT_FALSE(text.ink.intersects(control))
                    << name << ": " << Named(text) << " lies under the control at "
                    << Where(control);
            // A pixel apart at least: letters that touch read as one blot.
            for (std::size_t j = i + 1; j < picture.texts.size(); ++j)
                EXPECT_FALSE(text.ink.adjusted(-1, -1, 1, 1).intersects(picture.texts[j].ink))
                    << name << ": " << Named(text) << " touches " << Named(picture.texts[j]);
        }
    }
}

// A face that is not installed stops the pictures, named, rather than
// letting the toolkit letter them in whatever face it finds instead.
TEST(Lettering, AFaceThatIsNotInstalledStopsThePicturesNamingIt) {
    TestApp();
    EXPECT_EQ(QFontInfo(datagen::picture::Face("Liberation Sans Narrow")).family(),
              "Liberation Sans Narrow");
    try {
        datagen::picture::Face("Vyx Missing Grotesque");
        ADD_FAILURE() << "a missing face was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    ::testing::HasSubstr("\"Vyx Missing Grotesque\" is not installed"));
    }
}
