// The book list's delegate answers each title's size from what it measured:
// always what the toolkit's own delegate measures for that title now.

#include "apps/virivaro/title_size_delegate.h"
#include "platform/testing/main/test_app.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace {

QStyleOptionViewItem OptionFor(const QListWidget& list) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.font = list.font();
    return option;
}

TEST(TitleSizeDelegateTest, AnswersWhatTheTitleMeasuresNowAfterTitleAndFontChanges) {
    TestApp();
    QListWidget list;
    list.addItem("The Ferathis Menagerie");
    list.addItem("A");
    const QModelIndex first = list.model()->index(0, 0);
    const QModelIndex second = list.model()->index(1, 0);
    virivaro::TitleSizeDelegate kept;
    const QStyledItemDelegate measured;
    const auto expectSame = [&](const char* step) {
        SCOPED_TRACE(step);
        const QStyleOptionViewItem option = OptionFor(list);
        for (const QModelIndex& index : {first, second}) {
            // Asked twice, as the list asks: the second answer is the kept one.
            EXPECT_EQ(kept.sizeHint(option, index), measured.sizeHint(option, index));
            EXPECT_EQ(kept.sizeHint(option, index), measured.sizeHint(option, index));
        }
    };
    expectSame("first measured");
    list.item(1)->setText("The Valdricon Player's Codex, Second Printing");
    expectSame("a title grown longer");
    list.item(0)->setText("A");
    expectSame("a title grown shorter, the same as another's");
    QFont larger = list.font();
    larger.setPointSize(larger.pointSize() * 2);
    list.setFont(larger);
    expectSame("a larger font");
    EXPECT_GT(kept.sizeHint(OptionFor(list), second).width(),
              kept.sizeHint(OptionFor(list), first).width());
}

} // namespace
