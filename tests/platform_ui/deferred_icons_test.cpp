// The style's standard icons that are read from the toolkit's pictures only
// when first drawn: the same pictures as the style's own, read once, and
// only when asked for.

#include "platform/testing/main/test_app.h"
#include "platform/ui/deferred_icons.h"
#include "platform/ui/style_chain.h"
#include "platform/ui/system_scroll_bars.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

QImage Picture(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DeferredIcon, ItsPictureIsMadeOnceWhenFirstAskedFor) {
    TestApp();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    int made = 0;
    QIcon icon = vyx::DeferredIcon([&] {
        ++made;
        return QIcon(QPixmap::fromImage(red));
    });
    const QIcon copy = icon; // as a button keeps it
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    EXPECT_EQ(Picture(icon), red);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    copy.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    EXPECT_EQ(drawn, red);
    EXPECT_EQ(made, 1);
}

TEST(DeferStandardIcons, TheMenuBarAndTitleBarIconsLookAsTheStylesOwn) {
    TestApp();
    vyx::DeferStandardIcons();
    vyx::DrawScrollBarsAsTheSystem();
    const QStyle* before = QApplication::style();
    vyx::DeferStandardIcons(); // a second call changes nothing, under another proxy too
    EXPECT_EQ(QApplication::style(), before);
    QStyle* style = QApplication::style();
    // Over the style the application would have had (the programs put the
    // scroll bars' style over this one).
    ASSERT_NE(qobject_cast<QProxyStyle*>(style), nullptr);
    const std::unique_ptr<QStyle> own(
        QStyleFactory::create(vyx::BottomOfStyleChain(style)->name()));
    ASSERT_TRUE(own);
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_TitleBarNormalButton, QStyle::SP_MessageBoxWarning}) {
        SCOPED_TRACE(icon);
        EXPECT_EQ(Picture(style->standardIcon(icon)), Picture(own->standardIcon(icon)));
    }
}

} // namespace
