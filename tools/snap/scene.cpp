/*
 * Builds sample windows from the program's own dialogs and buttons and saves pictures of them.
 * RunScene finds a scene by name in a table, makes the folder and calls the scene's function,
 * which creates a dialog, shows it, lets the waiting messages paint it, saves the top-level
 * windows and destroys it. The saved files' names come back to the caller, and an empty list means
 * that the name is unknown or no picture was made. A QApplication must exist before RunScene is
 * called, while SceneNames only reads the table.
 */
#include "scene.h"

#include "kit/help_list_box.h"
#include "platform/diagnostics/snapshot.h"
#include "platform/testing/pump_messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/digit_button.h"
#include "platform/ui/picture_buttons.h"
#include "platform/ui/picture_resources.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>

#include <cstring>
#include <map>

namespace snap {

namespace {

constexpr UINT kSceneTemplate = 30001;
// Registered while the program starts, so the template is known before a scene asks for it by
// number. Its list of controls is empty, because PictureDialog creates them itself in
// OnInitDialog.
const vyx::DialogTemplateRegistrar sceneTemplate({kSceneTemplate,
                                                  "Picture Dialog",
                                                  0,
                                                  0,
                                                  260,
                                                  180,
                                                  WS_POPUP | WS_CAPTION | WS_SYSMENU |
                                                      DS_MODALFRAME | DS_CENTER,
                                                  "MS Sans Serif",
                                                  8,
                                                  {}});

// The dialog's background: parchment in a wooden frame, with the labels the
// buttons and displays stand by painted in.
QImage Background(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient parchment(0, 0, w, h);
    parchment.setColorAt(0, QColor(246, 232, 196));
    parchment.setColorAt(1, QColor(216, 184, 128));
    p.fillRect(image.rect(), parchment);
    p.setPen(QPen(QColor(82, 58, 34), 8));
    p.drawRect(4, 4, w - 8, h - 8);
    p.setPen(QPen(QColor(168, 128, 24), 2));
    p.drawRect(12, 12, w - 24, h - 24);
    p.setPen(QColor(58, 40, 24));
    QFont title("Liberation Serif");
    title.setPixelSize(22);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 18, w, 30), Qt::AlignHCenter, "The Adventurer's Purse");
    QFont label("Liberation Serif");
    label.setPixelSize(15);
    p.setFont(label);
    // The baselines 86, 136 and 186 lie 20 pixels below the tops of the buttons made in
    // OnInitDialog (66, 116, 166). Labels and buttons are placed separately, so moving one means
    // moving the other.
    p.drawText(76, 86, "Roll the dice");
    p.drawText(76, 136, "Keep the roll");
    p.drawText(76, 186, "Ask the wizard");
    p.drawText(230, 86, "Strength");
    p.drawText(230, 156, "Gold pieces");
    // Sunken wells for the two displays.
    p.fillRect(228, 94, 36, 20, QColor(36, 24, 14));
    p.fillRect(228, 164, 100, 24, QColor(36, 24, 14));
    return image;
}

// Copies a packed DIB into a new movable global block, whose handle must be locked to reach the
// bytes. The caller owns the block; PictureDialog frees its own in the destructor.
HDIB BlockOf(const std::vector<BYTE>& packed) {
    HGLOBAL block = GlobalAlloc(GHND, packed.size());
    std::memcpy(GlobalLock(block), packed.data(), packed.size());
    return block;
}

// Owns the pictures its controls draw with, and serves the digit displays as their parent: they
// get glyphs and palette through IDigitParent instead of loading their own.
class PictureDialog : public CDialog, public IDigitParent {
public:
    explicit PictureDialog(const QString& folder) : CDialog(kSceneTemplate), m_folder(folder) {
        // The same 260 by 180 dialog units as in the template, turned into pixels, so the
        // background fits the dialog. Change both together.
        const CRect size = vyx::DialogUnitsToPixels(CRect(0, 0, 260, 180));
        m_background = BlockOf(vyx::PackedDibFromImage(Background(size.Width(), size.Height())));
        // Each pair is the number a display asks for and the resource that answers it. The rows 0
        // and 20 stand for ten digits each: glyph 7 is kSmallDigit0 + 7 and glyph 23 is
        // kLargeDigit0 + 3. The other rows load a single picture.
        const UINT glyphs[][2] = {{0, vyx::kSmallDigit0},   {10, vyx::kMinusGlyph},
                                  {11, vyx::kBlankTile},    {12, vyx::kSlashGlyph},
                                  {13, vyx::kPercentGlyph}, {14, vyx::kDecimalPointGlyph},
                                  {20, vyx::kLargeDigit0}};
        for (const auto& g : glyphs) {
            const int count = (g[0] == 0 || g[0] == 20) ? 10 : 1;
            for (int i = 0; i < count; ++i)
                m_glyphs[static_cast<int>(g[0]) + i] =
                    m_painter.LoadDIBResource(g[1] + static_cast<UINT>(i));
        }
        // Counts on the three gem resources being numbered in a row from kGemUp, in the order up,
        // down, alternate in which OnInitDialog hands them out.
        for (int i = 0; i < 3; ++i)
            m_gems[i] = m_painter.LoadDIBResource(vyx::kGemUp + static_cast<UINT>(i));
    }
    ~PictureDialog() override {
        FreeDibHandle(&m_background);
        for (auto& [glyph, dib] : m_glyphs)
            FreeDibHandle(&dib);
        for (HDIB& gem : m_gems)
            FreeDibHandle(&gem);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Made from the background first, since the fast button, the digit displays and the
        // background painting all share this palette.
        m_painter.CreateDIBPalette(m_background, &m_palette, FALSE);

        // A picture button with its own gem faces.
        m_roll.Create("&R", WS_VISIBLE | BS_OWNERDRAW, CRect(36, 66, 136, 116), this, 101);
        m_roll.SetUpFace(vyx::kGemUp);
        m_roll.SetDownFace(vyx::kGemDown);
        m_roll.SetAltFace(vyx::kGemAlternate);
        // The bitmaps go in before SizeToContent, which fits the button to them; the 100 by 50
        // rectangle given to Create is provisional.
        m_roll.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap, vyx::kSizingBitmap);
        m_roll.SizeToContent();

        // A fast button drawing the dialog's gem faces in the dialog's palette.
        m_keep.Create("CFastBtn", WS_VISIBLE | BS_OWNERDRAW, CRect(36, 116, 136, 166), this, 102);
        // This button takes handles where the one above takes resource numbers. The handles still
        // belong to the dialog, which frees them in its destructor.
        m_keep.SetUpFace(m_gems[0]);
        m_keep.SetDownFace(m_gems[1]);
        m_keep.SetAltFace(m_gems[2]);
        m_keep.SetPalette(&m_palette);
        m_keep.ShowUpFace();
        m_keep.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
        m_keep.SizeToContent();

        // A picture button showing a picture file, scaled down to half size.
        const QString picture = QDir(m_folder).filePath("narrator.bmp");
        std::vector<BYTE> packed;
        // LoadPicture wants a file, so the narrator resource is unpacked into an image and written
        // out as a BMP in the scene's folder. PictureDialogScene deletes it afterwards.
        vyx::BitmapResourceBytes(vyx::kNarratorFrame, packed);
        QImage frame;
        vyx::DibToImage(packed.data(), packed.size(), nullptr, frame);
        const std::vector<BYTE> file = vyx::BmpFileFromImage(frame);
        QFile out(picture);
        if (out.open(QIODevice::WriteOnly))
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
        // Closing writes out what QFile still buffers, so LoadPicture below finds the complete
        // file.
        out.close();
        m_wizard.Create("&W", WS_VISIBLE | BS_OWNERDRAW, CRect(30, 166, 130, 216), this, 103);
        m_wizard.LoadPicture(CString(picture.toUtf8().constData()));
        m_wizard.m_noStretch = 0;
        m_wizard.m_drawnWidth = 38;
        m_wizard.m_drawnHeight = 47;
        // The window shrinks to the 38 by 47 at which the picture is drawn.
        m_wizard.MoveWindow(30, 166, 38, 47);

        // Two digit displays: small glyphs right-aligned, large glyphs zero-padded.
        m_strength.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(231, 99, 261, 109), this, 0);
        m_strength.m_value = 17;
        m_strength.m_cells = 3;
        m_strength.m_rightAligned = 1;
        // Six cells across 96 pixels, 16 each, inside the second well at (228, 164).
        m_gold.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(232, 168, 328, 184), this, 0);
        m_gold.m_value = 250;
        m_gold.m_glyphSize = 1;
        m_gold.m_zeroPad = 5;
        m_gold.m_cells = 6;
        return TRUE;
    }

    // Paints the whole background picture, its size read from the DIB itself, with stretching
    // turned off. Returning TRUE says that the erasing is done, so the default brush isn't painted
    // over it.
    BOOL OnEraseBkgnd(CDC* dc) override {
        CRect source(0, 0, CDibPainter::DIBWidth(GlobalLock(m_background)),
                     CDibPainter::DIBHeight(GlobalLock(m_background)));
        CRect dest(0, 0, 0, 0);
        m_painter.m_noStretch = 1;
        m_painter.PaintDIB(dc, &dest, m_background, &source, &m_palette);
        return TRUE;
    }

    int DigitParentKind() const override { return 0; }
    // Gives nullptr for a number that was not loaded, such as 15. The handle is only lent: the
    // destructor frees it, so a caller must not.
    HDIB GetDigitGlyph(int glyph) override {
        auto it = m_glyphs.find(glyph);
        return it == m_glyphs.end() ? nullptr : it->second;
    }
    CPalette* GetDigitPalette() override { return &m_palette; }

private:
    QString m_folder;
    CDibPainter m_painter;
    // Declared before the buttons and so destroyed after them, as they hold or ask for its
    // address.
    CPalette m_palette;
    HDIB m_background = nullptr;
    HDIB m_gems[3] = {};
    std::map<int, HDIB> m_glyphs;
    CDibButton m_roll;
    CFastBtn m_keep;
    CPictureButton m_wizard;
    CDigitButton m_strength;
    CDigitButton m_gold;
};

QStringList PictureDialogScene(const QString& folder) {
    PictureDialog dialog(folder);
    if (!dialog.Create(kSceneTemplate, nullptr))
        return {};
    dialog.ShowWindow(SW_SHOW);
    // Create and ShowWindow return without waiting, so the paint messages are handled here before
    // the picture is taken.
    vyx::PumpMessages();
    QStringList files = vyx::SnapTopLevelWindows(folder);
    // OnInitDialog's helper file goes once the pictures are saved, leaving the folder to them.
    QFile::remove(QDir(folder).filePath("narrator.bmp"));
    dialog.DestroyWindow();
    return files;
}

// The description box of a help list box line, with a catalogue-like text.
QStringList DescriptionBoxScene(const QString& folder) {
    CDescriptionDlg dialog;
    dialog.m_strText = "Hooded lantern. A brass lantern with a hinged hood that can be lowered to "
                       "shutter the light without putting out the flame. One pint of oil burns "
                       "for six hours and lights a circle thirty feet across.";
    if (!dialog.Create(IDD_DESCRIPTION, nullptr))
        return {};
    // Copies m_strText into the dialog's control, which exists only after Create.
    dialog.UpdateData(FALSE);
    dialog.ShowWindow(SW_SHOW);
    vyx::PumpMessages();
    QStringList files = vyx::SnapTopLevelWindows(folder);
    dialog.DestroyWindow();
    return files;
}

struct Scene {
    const char* name;
    QStringList (*run)(const QString& folder);
};

// A new scene needs just a row here: RunScene and the list of names in the usage text both read
// this table.
const Scene kScenes[] = {
    {"picture-dialog", PictureDialogScene},
    {"description-box", DescriptionBoxScene},
};

} // namespace

QStringList SceneNames() {
    QStringList names;
    for (const Scene& scene : kScenes)
        names << scene.name;
    return names;
}

// The name must match exactly, case included. The folder is made, with its parents, only after a
// match, so a mistyped name leaves nothing behind and returns an empty list, which the tool turns
// into exit status 1.
QStringList RunScene(const QString& name, const QString& folder) {
    for (const Scene& scene : kScenes) {
        if (name == scene.name) {
            QDir().mkpath(folder);
            return scene.run(folder);
        }
    }
    return {};
}

} // namespace snap
