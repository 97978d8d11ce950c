// The weapon shops' pictures head the damage columns where their lists draw
// the damage values.

#include "chargen/rules/shop_layouts.h"
#include "chargen/rules/shop_model.h"
#include "charupdate/rules/upd_shop_layouts.h"
#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "tests/chargen/shop_items.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string_view>

namespace {

// Where the list at `listLeft` draws `value`, found in `line`, in the shops'
// list font (Courier New, 10 pixels), after its border and margin.
std::pair<int, int> Drawn(int listLeft, const CString& line, const CString& value, int from) {
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPixelSize(10);
    const QFontMetrics metrics(fixed);
    // The search starts at `from`, so the same characters in an earlier column are passed over.
    const int at = line.Find(value, from);
    const int left =
        listLeft + 4 + metrics.horizontalAdvance(QString::fromLatin1(line.Left(at).c_str()));
    return {left, left + metrics.horizontalAdvance(QString::fromLatin1(value.c_str()))};
}

} // namespace

// Draws the shop pictures with their lettering noted, then works out where each shop's list would
// draw a sample sword's damage. The middle of each heading's ink must fall within the span of the
// value below it.
TEST(WeaponHeading, StandsOverTheDamageValuesTheListsDraw) {
    TestApp();
    TempFolder folder{"vyx-weapon-heading"};
    const datagen::Folders folders{vyx::testing::ProgramSourceDataFolder(),
                                   vyx::ProgramPath(folder / "CD"),
                                   vyx::ProgramPath(folder / "Install")};
    // Noting has to be on before the generators run, and the notes are fetched before it is turned
    // off.
    datagen::picture::NoteLettering(true);
    for (const datagen::GeneratorEntry& generator : datagen::Generators())
        if (std::string_view(generator.name).find("shop pictures") != std::string_view::npos)
            generator.run(folders);
    const auto pictures = datagen::picture::NotedPictures();
    datagen::picture::NoteLettering(false);

    // The two damages differ, and "1d8" is no part of "1d12", so each search in the line can find
    // only its own value.
    auto sword = Item(300, "Long sword", 15, "gp", 4);
    sword->m_nPackage = 1;
    sword->m_nSmallDamageDice = 1;
    sword->m_nSmallDamageSides = 8;
    sword->m_nLargeDamageDice = 1;
    sword->m_nLargeDamageSides = 12;
    struct Shop {
        const char* picture;
        int listLeft;
        chargen::DieText die;
    };
    for (const Shop& shop :
         {Shop{"Weapns.BMP", chargen::shop::kWeaponLayout.forSale.left, chargen::DieText::kJoined},
          Shop{"UWeapns.bmp", charupdate::ushop::kWeaponPage.layout.forSale.left,
               chargen::DieText::kPadded}}) {
        SCOPED_TRACE(shop.picture);
        const CString line = chargen::FormatWeaponSaleLine(*sword, shop.die);
        // The two blanks tie the match to the start of a column. Both values are then searched for
        // from this place on.
        const int speed = line.Find("  1d8");
        ASSERT_GT(speed, 0);
        const auto small = Drawn(shop.listLeft, line, "1d8", speed);
        const auto large = Drawn(shop.listLeft, line, "1d12", speed);
        // Points into `pictures`, which outlives the loop; the loop goes by reference so that the
        // pointer does not end up on a copy.
        const datagen::picture::PictureNotes* notes = nullptr;
        for (const auto& picture : pictures)
            if (vyx::NativePath(picture.path).filename() == shop.picture)
                notes = &picture;
        ASSERT_NE(notes, nullptr);
        // Takes the first text that matches once its blanks are tidied. An ASSERT cannot be used
        // in a lambda that returns a value, so a missing heading adds a failure and gives -1.
        auto centreOf = [&](const char* word) {
            for (const auto& text : notes->texts)
                if (text.text.simplified() == QLatin1String(word))
                    return text.ink.center().x();
            ADD_FAILURE() << "no heading " << word;
            return -1;
        };
        const int sm = centreOf("S-M"), l = centreOf("L");
        EXPECT_TRUE(sm >= small.first && sm <= small.second) << sm;
        EXPECT_TRUE(l >= large.first && l <= large.second) << l;
    }
}
