/*
 * Runs the font dialog through a replaceable service and keeps the result in a FontChoice.
 * CFontDialog fills the starting font, and DoModal hands it to whichever service Current() holds
 * at that moment. The toolkit service turns the choice into a QFont, shows the dialog and writes
 * the answer back into the same object.
 */
#include "platform/ui/font_dialog.h"

#include "platform/core/message_box.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_stacking.h"

#include <QFontDialog>

#include <cstring>

namespace {

class ToolkitFontDialogs : public IFontDialogService {
public:
    int Run(DWORD, FontChoice& choice) override {
        QFont start(QStringFromCp1252(choice.font.lfFaceName));
        start.setPointSizeF(choice.pointSize / 10.0);
        // Weights narrow to two: 600 starts as normal and comes back as 400 unless bold is picked.
        start.setWeight(choice.font.lfWeight >= 700 ? QFont::Bold : QFont::Normal);
        start.setItalic(choice.font.lfItalic != 0);
        start.setUnderline(choice.font.lfUnderline != 0);
        start.setStrikeOut(choice.font.lfStrikeOut != 0);
        bool ok = false;
        const QFont font =
            QFontDialog::getFont(&ok, start, vyx::detail::ToolkitDialogOwner(nullptr), QString(),
                                 QFontDialog::DontUseNativeDialog);
        // Cancel returns before `choice` is touched.
        if (!ok)
            return IDCANCEL;
        const CString face = Cp1252FromQString(font.family());
        // Clearing first and copying at most LF_FACESIZE - 1 bytes keeps a long name terminated.
        std::memset(choice.font.lfFaceName, 0, sizeof choice.font.lfFaceName);
        std::strncpy(choice.font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        choice.pointSize = static_cast<int>(font.pointSizeF() * 10 + 0.5);
        // Tenths of a point to pixels at 96 per inch: 120 gives -(120 * 96 / 720) = -16.
        choice.font.lfHeight = -(choice.pointSize * 96 / 720);
        choice.font.lfWeight = font.bold() ? 700 : 400;
        choice.font.lfItalic = font.italic();
        choice.font.lfUnderline = font.underline();
        choice.font.lfStrikeOut = font.strikeOut();
        choice.style = font.bold() ? (font.italic() ? "Bold Italic" : "Bold")
                                   : (font.italic() ? "Italic" : "Regular");
        // The toolkit's dialog offers no colour: the colour stays.
        return IDOK;
    }
};

std::shared_ptr<IFontDialogService>& Current() {
    static std::shared_ptr<IFontDialogService> service = std::make_shared<ToolkitFontDialogs>();
    return service;
}

} // namespace

IFontDialogService& vyx::FontDialogs() {
    return *Current();
}

std::shared_ptr<IFontDialogService>
vyx::SetFontDialogs(std::shared_ptr<IFontDialogService> service) {
    // The old service is copied out before the slot changes, so the caller can put it back; null
    // installs a new toolkit service.
    auto old = Current();
    Current() = service ? std::move(service) : std::make_shared<ToolkitFontDialogs>();
    return old;
}

CFontDialog::CFontDialog(LPLOGFONT initial, DWORD flags, CDC*, CWnd*) : m_flags(flags) {
    if (initial)
        m_choice.font = *initial;
    else
        std::strncpy(m_choice.font.lfFaceName, "Times New Roman", LF_FACESIZE - 1);
    if (m_choice.font.lfWeight == 0)
        m_choice.font.lfWeight = 400;
}

INT_PTR CFontDialog::DoModal() {
    const vyx::detail::ModalFocusReturn focusReturn;
    return vyx::FontDialogs().Run(m_flags, m_choice);
}
