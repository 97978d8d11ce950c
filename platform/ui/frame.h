#pragma once
// Frames, views and the single-document template: CMenu (the system menu of
// a frame), CFrameWnd, CView, CScrollView, CFormView on a dialog template,
// CDocTemplate and CSingleDocTemplate.

#include "platform/core/document.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/wnd.h"

#include <QMenuBar>
#include <QShortcut>

#include <memory>
#include <vector>

class CView;
class CDocTemplate;
class CPrintInfo;

inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// A menu as a list of items; frames show their system menu from it.
class CMenu : public CObject {
public:
    struct Item {
        UINT id = 0;
        CString text;
        UINT flags = 0; // MF_SEPARATOR, MF_CHECKED, MF_GRAYED
    };
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    BOOL DeleteMenu(UINT position, UINT flags);
    UINT CheckMenuItem(UINT id, UINT check);
    UINT EnableMenuItem(UINT id, UINT enable);
    UINT GetMenuState(UINT id, UINT flags) const;
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT id, CString& text, UINT flags) const;
    const std::vector<Item>& Items() const { return m_items; }

private:
    int Find(UINT position, UINT flags) const;
    std::vector<Item> m_items;
};

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                DWORD exStyle = 0, CCreateContext* context = nullptr);
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    CDocument* GetActiveDocument() const;
    virtual void RecalcLayout(BOOL notify = TRUE);
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    // The first update of the frame's views, before it shows or takes its title.
    void InitialUpdateViews();
    virtual void ActivateFrame(int cmdShow = -1);
    void SetTitle(LPCTSTR title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    CMenu* GetSystemMenu(BOOL revert) override;
    // Shows the system menu at the frame's top-left corner (Alt+Space), or
    // at a point of the screen, and carries out the command chosen.
    void ShowSystemMenu();
    void ShowSystemMenu(QPoint screen);
    // Asked before the frame is created: the frame draws its caption itself
    // (the layer's caption bar) in place of the window manager's, so that
    // the caption's icon, a right click on it and Alt+Space open this
    // frame's system menu.
    void UseDrawnCaption() { m_drawnCaption = true; }
    // The drawn caption above the client area, or null.
    QWidget* CaptionBar() const { return m_captionBar; }
    int CaptionHeight() const;
    // The menu bar of the frame's resource (a single-document frame), or null.
    QMenuBar* MenuBar() const { return m_menuBar; }
    // The top of the view: below the drawn caption and the menu bar.
    int ClientTop() const;
    // The pop-up `index` of the menu bar as the user would see it opened:
    // items updated through view, document, frame and application.
    std::unique_ptr<CMenu> PrepareMenuPopup(int index);
    BOOL OnCmdMsg(UINT id, int code) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

protected:
    // After the window is made: the menu bar and accelerators registered
    // under the frame's resource id, when there are any.
    virtual void LoadFrameResources(UINT resourceId);

    CView* m_pViewActive = nullptr;
    CString m_strTitle;

private:
    std::unique_ptr<CMenu> m_systemMenu;
    UINT m_nMenuId = 0;
    QPointer<QMenuBar> m_menuBar;
    std::vector<QPointer<QShortcut>> m_shortcuts;
    bool m_drawnCaption = false;
    QPointer<QWidget> m_captionBar;
};

// A view. Printing follows the framework's print loop: the print commands
// (ID_FILE_PRINT with the print dialog, ID_FILE_PRINT_DIRECT on the default
// printer, ID_FILE_PRINT_PREVIEW) call
//   OnPreparePrinting (DoPreparePrinting shows the dialog; FALSE ends quietly)
//   OnBeginPrinting
//   for each page: OnPrepareDC (stop when it clears m_bContinuePrinting),
//                  StartPage, OnPrint, EndPage
//   OnEndPrinting
// inside one print job named by the document's title. Pages run from the
// first to the dialog's last, or to the maximum page; pages before the
// dialog's first are laid out on the device but reach no paper
// (CDC::SetPrintedPages), also pages a view's OnPrint starts itself. The
// loop reads m_nCurPage back after OnPrint, so a view may move it. A
// printout that cannot go on (in OnBeginPrinting or OnPrint) tells the user
// why and ends the job itself (CDC::AbortDoc): the loop stops there, with
// no message of its own, and the job fails. A view that is only
// printed needs no window: construct it, give it a document, call OnFilePrint.
class CView : public CWnd, public IDocumentView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnDraw(CDC* dc);
    // The base continues past page 1 only when a maximum page is set.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

    // Printing.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // One page; the base draws the view (OnDraw).
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // The name the print dialog gives the job (a PDF file is proposed by
    // it): the document's title unless the view prints something of its own.
    virtual CString PrintJobName() const;
    // The print dialog, or the default printer for preview and direct
    // printing; FALSE when the user cancelled or no printer was found.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // ID_FILE_PRINT (with `direct`: ID_FILE_PRINT_DIRECT) and
    // ID_FILE_PRINT_PREVIEW. OnFilePrint is TRUE when the job printed whole;
    // FALSE when it was cancelled or failed (a failure has been reported).
    BOOL OnFilePrint(BOOL direct = FALSE);
    void OnFilePrintPreview();
    // Runs the pages of a prepared job on `dc` (the loop above without the
    // preparation). FALSE when the job or one of its pages, the loop's own or
    // one the printout started, could not be started: the job is ended and
    // the user told.
    BOOL PrintJob(CDC& dc, CPrintInfo& info);
    BOOL OnCmdMsg(UINT id, int code) override;
    void OnPaint() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void PostNcDestroy() override;
    CView* AsView() override { return this; }
    void OnDocumentUpdate(CView* sender, LPARAM hint, CObject* hintObject) override {
        OnUpdate(sender, hint, hintObject);
    }

protected:
    CDocument* m_pDocument = nullptr;
};

// A view larger than its window scrolls: SetScrollSizes gives the total,
// page and line sizes in the view's mapping mode; the window then shows
// scroll bars where the total does not fit, and OnPrepareDC moves the
// screen's origin by the scroll position (y up in MM_TWIPS and the other
// metric modes). Views that never call SetScrollSizes show no bars.
class CScrollView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CScrollView();
    ~CScrollView() override;

    void SetScrollSizes(int mapMode, SIZE total, SIZE page = CSize(0, 0), SIZE line = CSize(0, 0));
    CSize GetTotalSize() const { return m_totalSize; }
    // The sizes in device pixels of the screen.
    void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
    // The top-left corner shown, in logical units and in device pixels.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const { return m_scrollPos; }
    // Scrolls so that the logical point is the top-left corner shown (as far as the total allows).
    void ScrollToPosition(POINT logical);
    // One bar's position in device pixels (SB_HORZ, SB_VERT), as far as the total allows;
    // the old position is returned.
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    // Sizes the parent frame so that its client area is the total size.
    void ResizeParentToFit(BOOL shrinkOnly = TRUE);
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    int OnCreate(LPCREATESTRUCT cs) override;

protected:
    int m_mapMode = MM_TEXT;
    CSize m_totalSize;

private:
    struct Bars;
    void UpdateBars();
    void ScrollToDevice(CPoint device);
    // A logical size of the mapping mode in device pixels of the screen.
    CSize ToDevice(SIZE logical) const;
    bool m_bScrollSizesSet = false;
    CSize m_totalDev, m_pageDev, m_lineDev;
    CPoint m_scrollPos;
    std::unique_ptr<Bars> m_bars;
};

class CFormView : public CScrollView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The template's controls are made with the view's window, or, with
    // `controlsLater`, when the view calls CreateTemplateControls: a form
    // whose template only lends its commands their ids (none of its
    // controls shows) can make them after the program's first window is up.
    explicit CFormView(UINT templateId, bool controlsLater = false);
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    UINT GetTemplateId() const { return m_templateId; }

protected:
    // Makes the template's controls unless they are made; false when one
    // cannot be made.
    bool CreateTemplateControls();

private:
    UINT m_templateId;
    bool m_controlsLater;
    bool m_controlsMade = false;
    std::vector<std::unique_ptr<CWnd>> m_templateControls;
};

class CDocTemplate : public CObject {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override = default;
    virtual CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) = 0;
    // The template's strings, separated by "\n" (window title, document name, ...).
    void SetDocStrings(const char* strings) { m_strDocStrings = strings; }
    BOOL GetDocString(CString& out, DocStringIndex index) const;

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
    CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }
    // The frame, while its window object lives (a closed frame deletes itself).
    CFrameWnd* GetFrame() const { return m_frameAlive.expired() ? nullptr : m_frame; }

private:
    void SetDefaultTitle(CDocument* document);
    CFrameWnd* CreateFrame(CDocument* document);
    CDocument* m_pOnlyDoc = nullptr;
    CFrameWnd* m_frame = nullptr;
    std::weak_ptr<bool> m_frameAlive;
};
