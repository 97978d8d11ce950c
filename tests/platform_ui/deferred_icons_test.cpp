// The style's standard icons that are read from the toolkit's pictures only
// when first drawn: the same pictures as the style's own, read once, and
// only when asked for.

#include "platform/testing/main/test_app.h"
#include "platform/ui/application_styles.h"
#include "platform/ui/deferred_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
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

// The styles go over the application's own in their order and once, however
// often they are installed (a program's start and the tests install them);
// the standard icons look as the style's own.
TEST(ApplicationStyles, TheMenuBarAndTitleBarIconsLookAsTheStylesOwn) {
    TestApp();
    vyx::InstallApplicationStyles();
    // Watched, not only compared: a replaced style may be made again at the
    // address of the one it replaced.
    const QPointer<QStyle> style = QApplication::style();
    vyx::InstallApplicationStyles(); // a second call changes nothing
    ASSERT_TRUE(style) << "a second install replaced the styles";
    ASSERT_EQ(QApplication::style(), style.data());
    // Over the style the application would have had: two proxies over it.
    int proxies = 0;
    const QStyle* under = style;
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(under)) {
        under = proxy->baseStyle();
        ++proxies;
    }
    EXPECT_EQ(proxies, 2);
    const std::unique_ptr<QStyle> own(QStyleFactory::create(under->name()));
    ASSERT_TRUE(own);
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_TitleBarNormalButton, QStyle::SP_MessageBoxWarning}) {
        SCOPED_TRACE(icon);
        EXPECT_EQ(Picture(style->standardIcon(icon)), Picture(own->standardIcon(icon)));
    }
}

} // namespace
