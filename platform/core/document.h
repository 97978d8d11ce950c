#pragma once
// CDocument without windows: a document's path, title and modified flag,
// and the framework's open and save through an archive with its messages.
// The window layer's views attach themselves through IDocumentView.

#include "platform/core/archive.h"
#include "platform/core/content_stamp.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/paths.h"

#include <functional>
#include <optional>
#include <vector>

class CView;

// What a document knows of a view attached to it.
class IDocumentView {
public:
    virtual ~IDocumentView() = default;
    virtual CView* AsView() = 0;
    virtual void OnDocumentUpdate(CView* sender, LPARAM hint, CObject* hintObject) = 0;
};

class CDocument : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The framework's messages.
    static constexpr const char* kFailedToOpen = "Failed to open document.";
    static constexpr const char* kFailedToSave = "Failed to save document.";
    static constexpr const char* kUnexpectedFormat = "Unexpected file format.";

    CDocument() = default;
    ~CDocument() override = default;

    virtual BOOL OnNewDocument();
    // Reads the file through Serialize. On any failure the document's
    // contents are deleted, the framework's message is shown and FALSE returned.
    virtual BOOL OnOpenDocument(const char* path);
    // Writes the file through Serialize into a temporary file that replaces
    // the old one only when everything was written.
    virtual BOOL OnSaveDocument(const char* path);
    virtual void OnCloseDocument();

    // The file this document last read or wrote, with the stamp of the
    // bytes it read from it (through the descriptor the read used) or wrote
    // into it: a save over it can tell whether another program changed the
    // record since. Nothing before the first. The stamp is made when first
    // asked for, from those bytes, kept until then: a document read and
    // never saved over its file costs no digest.
    struct KnownFile {
        CString path;
        vyx::LazyStamp stamp;
        const vyx::FileContent& Content() const { return stamp.Get(); }
    };
    const std::optional<KnownFile>& LastKnownFile() const { return m_knownFile; }
    virtual void DeleteContents() {}

    // Shows the framework's message for an exception raised while loading
    // or saving `path`; `defaultMessage` is used unless the cause says more.
    virtual void ReportSaveLoadException(const char* path, const std::exception* error, BOOL saving,
                                         const char* defaultMessage);

    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified != FALSE; }
    BOOL IsModified() const { return m_modified; }
    virtual void SetPathName(const char* path, BOOL addToRecentList = TRUE);
    const CString& GetPathName() const { return m_pathName; }
    virtual void SetTitle(const char* title) { m_title = title; }
    const CString& GetTitle() const { return m_title; }

    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

protected:
    // OnSaveDocument with `write` in the place of Serialize: the same
    // temporary file, messages and outcome. `written`, when given, takes
    // the bytes the saved file holds (as the archive wrote them, in the
    // room of the bytes it held before), and nothing when the save failed,
    // for a document that judges its file by its bytes itself
    // (LastKnownFile is then left empty): a small file's bytes are compared
    // sooner than a digest is made.
    BOOL SaveDocumentWith(const char* path, const std::function<void(CArchive&)>& write,
                          std::optional<std::vector<BYTE>>* written = nullptr);

    bool m_modified = false;
    CString m_pathName;
    CString m_title;
    std::vector<IDocumentView*> m_views;

private:
    std::optional<KnownFile> m_knownFile;
};
