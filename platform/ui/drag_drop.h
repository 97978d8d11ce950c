#pragma once
// Drag and drop inside the program, shaped as the framework's OLE classes:
// a data source offers blocks of global memory in clipboard formats and runs
// the drag; a drop source gives feedback (cursors) while the drag moves; a
// drop target registered for a window hands enter, over, leave and drop to
// that window. The drag loop follows the mouse until the button is released
// (a drop) or Escape is pressed (no drop); tests drive it with a script.

#include "platform/ui/wnd.h"
// (the window header first: the picture header builds on its types)
#include "platform/ui/dib.h"

#include <functional>
#include <map>
#include <vector>

using DROPEFFECT = DWORD;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;
inline constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000;

using CLIPFORMAT = WORD;
inline constexpr CLIPFORMAT CF_PRIVATEFIRST = 0x0200;

using SCODE = LONG;
inline constexpr SCODE S_OK = 0;
inline constexpr SCODE DRAGDROP_S_DROP = 0x00040100;
inline constexpr SCODE DRAGDROP_S_CANCEL = 0x00040101;
inline constexpr SCODE DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;

// The data a drop carries: read by the drop target.
class COleDataObject {
public:
    BOOL IsDataAvailable(CLIPFORMAT format) const;
    // A copy of the block offered in `format` (the caller frees it), or 0.
    HGLOBAL GetGlobalData(CLIPFORMAT format) const;

private:
    friend class COleDataSource;
    std::map<CLIPFORMAT, std::vector<BYTE>> m_data;
};

class COleDropSource : public CObject {
public:
    // The cursors while the drag moves: DRAGDROP_S_USEDEFAULTCURSORS lets the
    // layer choose them, S_OK says the source set its own.
    virtual SCODE GiveFeedback(DROPEFFECT effect);
};

class COleDataSource : public CObject {
public:
    ~COleDataSource() override;
    // Offers the block in `format`; the data source owns it from now on.
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL block);
    void Empty();
    // Runs the drag; returns the effect of the drop, DROPEFFECT_NONE when
    // the drag was cancelled or ended where nothing accepted it.
    DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT startRect = nullptr, COleDropSource* dropSource = nullptr);

private:
    std::map<CLIPFORMAT, HGLOBAL> m_blocks;
};

// What a window that takes drops answers. The framework's views do this;
// a window object implements it to receive what its drop target hands on.
class IOleDropTargetWindow {
public:
    virtual ~IOleDropTargetWindow() = default;
    virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) = 0;
    virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) = 0;
    virtual void OnDragLeave() = 0;
    virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) = 0;
};

class COleDropTarget : public CObject {
public:
    ~COleDropTarget() override;
    // Takes drops over `wnd` from now on.
    BOOL Register(CWnd* wnd);
    void Revoke();
    CWnd* GetWindow() const { return m_wnd; }

    // By default each hands on to the window when it implements IOleDropTargetWindow.
    virtual DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave(CWnd* wnd);
    virtual BOOL OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, CPoint point);

private:
    CWnd* m_wnd = nullptr;
};

namespace vyx {

// One drag in progress, as the drag loop (or a test) moves it.
class DragSession {
public:
    // The pointer is over `wnd` at `point` (client coordinates); null: over
    // no window of the program. Returns the effect the target answers.
    virtual DROPEFFECT MoveTo(CWnd* wnd, CPoint point) = 0;
    // Releases the button where the pointer is.
    virtual void Drop() = 0;
    virtual void Cancel() = 0;

protected:
    ~DragSession() = default;
};

// Drives a drag: the default follows the mouse; tests install a script.
using DragDriver = std::function<void(DragSession&)>;
DragDriver SetDragDriver(DragDriver driver);

// The cursor resource the drag shows last (0: the layer's own cursors).
UINT LastDragCursor();
// A drop source that sets its own cursor by resource number says so here.
void SetDragCursor(UINT resourceId);

} // namespace vyx
