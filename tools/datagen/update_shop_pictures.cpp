// The backgrounds of the update sheet's armour, weapons and equipment pages
// ("UArmor.bmp", "UWeapns.bmp", "UEquip.bmp"), drawn on parchment in the
// shared palette: every caption of the page's layout at its help region,
// the page's title, and frames where its lists and displays stand.

#include "chargen/rules/shop_model.h"
#include "charupdate/rules/upd_shop_layouts.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"
#include "tools/datagen/weapon_heading.h"

#include <QPainter>

#include <string_view>

namespace {

namespace ushop = charupdate::ushop;
using datagen::picture::DrawCaption;
using datagen::picture::OnPage;
using datagen::picture::SerifFont;

// Size in pixels of the whole page picture. The title, the figure frames and the bottom rule in
// ShopBackground use fixed coordinates inside it, so they don't follow a change made here.
constexpr int kWidth = 774;
constexpr int kHeight = 478;
const QColor kBrown(74, 44, 20);
const QColor kFaded(120, 84, 44);

// A box stores edges while QRect takes a size, so right and bottom lie just outside the result:
// left 10 and right 50 give a width of 40, covering x = 10 to 49.
QRect Rect(const ushop::Box& b) {
    return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

// Paints from back to front: the parchment fills the image first, since anything drawn before it
// would be covered.
QImage ShopBackground(const ushop::ShopPage& page, const char* title) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    datagen::picture::PaintParchment(painter, kWidth, kHeight);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawCaption(painter, QString::fromLatin1(title), QRect(330, 40, 140, 26), SerifFont(17, true),
                kBrown);
    for (const ushop::Caption& caption : page.layout.captions) {
        // Tested before the text's length, because this caption's own text is not lettered. The
        // heading takes its columns from the left edge of the for-sale list and only its height
        // from the caption's box.
        if (caption.topic == chargen::kDamageHeadingTopic) {
            datagen::picture::DrawDamageHeading(painter, page.layout.forSale.left,
                                                Rect(caption.box), SerifFont(12, true), kBrown);
        } else if (std::string_view(caption.text).size() > 40) {
            // Texts of 41 characters or more wrap inside their box as faded notes; one of exactly
            // 40 is still drawn as a caption below.
            painter.setFont(SerifFont(11, false, true));
            painter.setPen(kFaded);
            datagen::picture::Letter(painter, OnPage(painter, Rect(caption.box)),
                                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                     QString::fromLatin1(caption.text));
        } else {
            DrawCaption(painter, QString::fromLatin1(caption.text),
                        OnPage(painter, Rect(caption.box)), SerifFont(12, true), kBrown);
        }
    }
    // Frames behind the lists and the weight and movement figures.
    painter.setPen(QPen(kFaded, 1));
    // Keeps the frames as outlines: a brush left set by an earlier drawing call would fill them
    // over the parchment.
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than its width, so a list at left 100,
    // 200 wide, is framed at x = 98 and 301, one clear pixel away from its edges at 99 and 300.
    for (const ushop::ListPlace& list :
         {page.layout.forSale, page.layout.purchased, page.layout.allPurchases})
        painter.drawRect(list.left - 2, list.top - 2, list.width + 3, list.height + 3);
    // Fixed places, not read from the layout, so each shop page gets them alike.
    painter.drawRect(486, 390, 86, 18);
    painter.drawRect(678, 390, 30, 18);
    painter.drawLine(148, 450, 760, 450);
    return image;
}

// The application must exist before ShopBackground letters text, as Qt's fonts depend on it, and
// the folder before the first picture is written.
void WriteUpdateShopPictures(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString bitmaps = folders.cd + "/Bitmaps";
    datagen::MakeFolders(bitmaps);
    const std::pair<const ushop::ShopPage*, const char*> pages[] = {
        {&ushop::kArmourPage, "Armoury"},
        {&ushop::kWeaponPage, "Weapon Rack"},
        {&ushop::kEquipmentPage, "Storeroom"}};
    for (const auto& [page, title] : pages)
        datagen::picture::WritePicture(bitmaps + "/" + page->layout.background,
                                       ShopBackground(*page, title));
}

// Constructing this object during static initialization registers the function; nothing here calls
// it directly.
datagen::RegisterGenerator registerUpdateShopPictures("update shop pictures",
                                                      WriteUpdateShopPictures);

} // namespace
