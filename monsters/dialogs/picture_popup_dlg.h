#pragma once
// CPicturePopupDlg: dialog 538, a monster's picture over the whole screen,
// stretched to fill it, until 5.5 seconds have passed or a key or mouse
// button is pressed. A file that cannot be opened, or that holds no
// readable picture, is reported ("Unable to load bitmap file: " and the
// path) and the pop-up shows empty.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/dialog.h"
#include "platform/ui/dib.h"

class CPicturePopupDlg : public CDialog {
public:
    static constexpr UINT kTimerId = 1;
    static constexpr int kShowMilliseconds = 5500;

    explicit CPicturePopupDlg(CString path, CWnd* parent = nullptr);
    ~CPicturePopupDlg() override;

    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

    bool HasPicture() const { return m_hPicture != nullptr; }

private:
    void BuildPalette();
    void FreePicture();

    CDibPainter m_painter;
    CPalette* m_pPalette = nullptr;
    CString m_strPath;
    HDIB m_hPicture = nullptr;
    int m_nPeriod = kShowMilliseconds;
};
