#pragma once
// The common font dialog as a service: the toolkit's font dialog in the
// program, a script in tests.

#include "platform/ui/gdi.h"
#include "platform/ui/wnd.h"

#include <functional>
#include <memory>

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;

struct FontChoice {
    LOGFONT font;        // face, weight, effects; lfHeight negative pixels
    int pointSize = 120; // tenths of a point
    COLORREF color = 0;
    CString style; // "Regular", "Bold", "Italic", "Bold Italic"
};

class IFontDialogService {
public:
    virtual ~IFontDialogService() = default;
    // IDOK with the choice filled in, or IDCANCEL; `choice` holds the start.
    virtual int Run(DWORD flags, FontChoice& choice) = 0;
};

namespace vyx {
IFontDialogService& FontDialogs();
std::shared_ptr<IFontDialogService> SetFontDialogs(std::shared_ptr<IFontDialogService> service);
} // namespace vyx

class CFontDialog {
public:
    explicit CFontDialog(LPLOGFONT initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* printer = nullptr, CWnd* parent = nullptr);
    virtual ~CFontDialog() = default;
    virtual INT_PTR DoModal();

    CString GetFaceName() const { return m_choice.font.lfFaceName; }
    CString GetStyleName() const { return m_choice.style; }
    int GetSize() const { return m_choice.pointSize; }
    COLORREF GetColor() const { return m_choice.color; }
    int GetWeight() const { return m_choice.font.lfWeight; }
    BOOL IsStrikeOut() const { return m_choice.font.lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_choice.font.lfUnderline != 0; }
    BOOL IsBold() const { return m_choice.font.lfWeight == 700; }
    BOOL IsItalic() const { return m_choice.font.lfItalic != 0; }

    DWORD m_flags;
    FontChoice m_choice;
};
