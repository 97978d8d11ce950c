#pragma once
// The multiple-document interface: CMDIFrameWnd, the main frame with its
// menu bar, accelerators, control bars and the client area where the
// document windows live; CMDIChildWnd, one document window; and
// CMultiDocTemplate, which makes documents and their windows. Menus and
// accelerator tables are tables in code, registered by number; the menu
// bar shows the menu of the active document window's template.

#include "platform/ui/command_ui.h"
#include "platform/ui/control_bars.h"
#include "platform/ui/frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include <memory>
#include <vector>

class CMDIChildWnd;
class CMultiDocTemplate;

inline constexpr UINT WM_CHILDACTIVATE = 0x0022;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;
constexpr UINT ID_FILE_MRU_LAST = 0xE11F;
constexpr UINT ID_WINDOW_NEW = 0xE130;
constexpr UINT ID_WINDOW_ARRANGE = 0xE131;
constexpr UINT ID_WINDOW_CASCADE = 0xE132;
constexpr UINT ID_WINDOW_TILE_HORZ = 0xE133;
constexpr UINT ID_WINDOW_TILE_VERT = 0xE134;
constexpr UINT ID_EDIT_UNDO = 0xE12B;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
inline constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
inline constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
inline constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
inline constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
// Accelerator flags.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

namespace vyx {
// A menu bar resource: pop-ups of items. An item with id 0 is a separator;
// ID_FILE_MRU_FILE1 stands for the recent files; a pop-up whose title is
// "&Window" lists the open document windows after its items.
struct MenuItemDef {
    UINT id;
    const char* text;
};
struct MenuPopupDef {
    const char* title;
    std::vector<MenuItemDef> items;
};
using MenuBarDef = std::vector<MenuPopupDef>;
void RegisterMenuResource(UINT id, MenuBarDef menu);
const MenuBarDef* FindMenuResource(UINT id);

struct AccelDef {
    BYTE flags; // FVIRTKEY with FCONTROL, FSHIFT, FALT
    UINT key;   // a virtual key
    UINT id;
};
void RegisterAcceleratorResource(UINT id, std::vector<AccelDef> table);
const std::vector<AccelDef>* FindAcceleratorResource(UINT id);
} // namespace vyx

class CMDIFrameWnd : public CFrameWnd, public ICommandRouter {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Creates the frame with the menu and accelerators of `resourceId`.
    BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
    int OnCreate(LPCREATESTRUCT cs) override;

    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    CFrameWnd* GetActiveFrame();
    void MDIActivate(CWnd* child);
    void MDICascade();
    void MDITile();
    void MDIIconArrange();
    std::vector<CMDIChildWnd*> MDIChildren() const;

    // Bars: shown or hidden, and placed on a side.
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0);
    void EnableDocking(DWORD) {}
    void RecalcLayout(BOOL notify = TRUE) override;
    // Asks every bar to update its items (after commands and activation).
    void UpdateBars();

    // Menus: the bar shows menu resource `id`.
    void SetMenuResource(UINT id);
    UINT GetMenuResource() const { return m_menuId; }
    // The pop-up `index` of the menu bar as the user would see it opened:
    // items updated through the command targets and OnInitMenuPopup.
    std::unique_ptr<CMenu> PreparePopup(int index);
    CString PopupTitle(int index) const;
    int PopupCount() const;
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    // Print preview switches the bars (the preview window is the printing's):
    // entering it hides every bar, leaving it shows again those that were
    // shown before.
    virtual void OnSetPreviewMode(BOOL preview);

    BOOL OnCmdMsg(UINT id, int code) override;
    void RouteCommandUI(CCmdUI& ui) override;
    void ShowCommandPrompt(UINT id) override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;

    // For the children and the templates.
    QMdiArea* MDIClient() const { return m_client; }
    void OnChildActivated(CMDIChildWnd* child);
    // Closes a document with the save prompt; FALSE when the user cancelled.
    BOOL SaveModifiedDocument(CDocument* document);

protected:
    // LoadFrame puts up the menu of the active window's template itself.
    void LoadFrameResources(UINT) override {}
    std::vector<CControlBar*> Bars() const;
    CStatusBar* StatusBar() const;
    void FileOpen();
    BOOL FileSave(CDocument* document, BOOL saveAs);
    void FileClose();

    UINT m_menuId = 0;
    UINT m_defaultMenuId = 0;
    BOOL m_bPreviewMode = FALSE;
    std::vector<CControlBar*> m_barsBeforePreview;
    CCmdUITable m_updates{this};

private:
    void BuildMenuBar();
    void InstallAccelerators(UINT id);
    QPointer<QMdiArea> m_client;
    QPointer<QMenuBar> m_menuBar;
    std::vector<QPointer<QShortcut>> m_shortcuts;
};

class CMDIChildWnd : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Creates the window inside `frame`'s client area with the view of `context`.
    BOOL CreateChild(CMDIFrameWnd* frame, UINT menuId, CCreateContext* context);
    CMDIFrameWnd* GetMDIFrame() const { return m_frame; }
    UINT GetMenuResource() const { return m_menuId; }
    void MDIActivate();
    void MDIMaximize();
    void MDIDestroy();
    void ActivateFrame(int cmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    BOOL OnCmdMsg(UINT id, int code) override;
    // WM_CHILDACTIVATE: the window became the active document window.
    virtual void OnChildActivate();
    void OnClose() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    // The window number shown after the title when a document has several.
    int m_nWindow = 0;
    QMdiSubWindow* SubWindow() const { return m_sub; }
    // The template that made this window (New Window makes another of it).
    CMultiDocTemplate* m_pDocTemplate = nullptr;

protected:
    CCmdUITable m_updates{this};

private:
    CMDIFrameWnd* m_frame = nullptr;
    CDocument* m_pClosingDocument = nullptr;
    UINT m_menuId = 0;
    QPointer<QMdiSubWindow> m_sub;
};

class CMultiDocTemplate : public CDocTemplate {
public:
    CMultiDocTemplate(UINT resourceId, const CRuntimeClass* docClass,
                      const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;

    // A new document (no path) or the document of `path`, in a new window;
    // null, with no window left, when it cannot be made or read.
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
    // A new window of this template on `document` (another window on the same map).
    // A file the window cannot open while it is made, or during its first
    // update, is reported naming the file, and no window is left.
    CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);
    // Forgets and deletes a document whose last window closed.
    void CloseDocument(CDocument* document);
    // Hands a document made by this template over to another template's list.
    const std::vector<CDocument*>& Documents() const { return m_documents; }
    // The document of `path` when it is open (any template), or null.
    static CDocument* FindOpenDocument(const CString& path);
    static const std::vector<CMultiDocTemplate*>& Templates();

private:
    std::vector<CDocument*> m_documents;
    int m_nUntitled = 0;
};

namespace vyx {
// The windows of a document in every template (frames of its views).
std::vector<CFrameWnd*> FramesOfDocument(CDocument* document);
} // namespace vyx
