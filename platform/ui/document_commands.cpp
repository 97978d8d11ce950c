/*
 * Carries out the file side of opening and saving documents: choosing a file, building dialog
 * filters, completing paths and writing the document. The open and save dialogs both take their
 * filter and default extension from the document template, and work without one. Saving updates
 * the document's path, its title and the recent file list only after the write has succeeded.
 */
#include "platform/ui/document_commands.h"

#include "platform/core/document.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/frame.h"
#include "platform/ui/mdi.h"
#include "platform/ui/qt_services.h"

#include <filesystem>

namespace {
// The document the user works on in a frame: a multiple-document frame's
// active window's, or the frame's own.
CDocument* ActiveDocumentOf(CWnd* parent) {
    // A multiple-document frame is tested first and answers for itself: with no active child the
    // result is null, and the frame's own document is not tried.
    if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(parent)) {
        CMDIChildWnd* child = mdi->MDIGetActive();
        return child ? child->GetActiveDocument() : nullptr;
    }
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    return frame ? frame->GetActiveDocument() : nullptr;
}

// The extension keeps its leading dot, as in ".txt"; callers strip it with Mid(1) for the dialog.
// Without a template it is empty.
CString DefaultExtension(const CDocTemplate* docTemplate) {
    CString ext;
    if (docTemplate)
        docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    return ext;
}
} // namespace

CString vyx::TemplateFilter(const CDocTemplate* docTemplate) {
    CString name, ext;
    if (docTemplate) {
        docTemplate->GetDocString(name, CDocTemplate::filterName);
        docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    }
    if (name.IsEmpty() || ext.IsEmpty())
        return "All Files (*.*)|*.*||";
    // Name and pattern alternate, separated by bars, and a double bar ends the list. "Notes" and
    // ".txt" give "Notes|*.txt|All Files (*.*)|*.*||".
    return name + "|*" + ext + "|All Files (*.*)|*.*||";
}

CString vyx::WholeDocumentPath(const CString& path) {
    // A drive-letter path ("C:\\...") is the programs' own absolute form.
    const std::filesystem::path written = PathAsWritten(path);
    if (written.empty() || written.is_absolute() || (path.GetLength() > 1 && path[1] == ':'))
        return path;
    std::error_code error;
    // Resolves against the current directory, then removes "." and ".." from the text alone. In
    // /work, "docs/../a.txt" becomes /work/a.txt. If resolving fails, the path is returned
    // unchanged.
    const std::filesystem::path whole = std::filesystem::absolute(written, error);
    return error ? path : ProgramPath(whole.lexically_normal());
}

CString vyx::AskFileToOpen(const CDocTemplate* docTemplate, CWnd* parent) {
    const CString ext = DefaultExtension(docTemplate);
    CFileDialog dialog(TRUE, ext.IsEmpty() ? nullptr : ext.Mid(1).c_str(), nullptr,
                       OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TemplateFilter(docTemplate).c_str(),
                       parent);
    // Beside the file open now, where the user will look for the next one.
    if (const CDocument* open = ActiveDocumentOf(parent); open && !open->GetPathName().IsEmpty()) {
        dialog.m_request.initialFolder = vyx::ParentFolder(open->GetPathName());
    }
    // An empty string means the user cancelled.
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

BOOL vyx::SaveDocumentCommand(CDocument& document, BOOL saveAs, const CDocTemplate* docTemplate,
                              CWnd* parent) {
    CString path = document.GetPathName();
    if (saveAs || path.IsEmpty()) {
        const CString ext = DefaultExtension(docTemplate);
        CString name = path.IsEmpty() ? document.GetTitle() : path;
        // Only a document never saved gets the extension added, and only if its title has no dot:
        // "Plan" becomes "Plan.txt", but "v1.2" stays.
        if (path.IsEmpty() && !ext.IsEmpty() && name.Find('.') < 0)
            name += ext;
        CFileDialog dialog(FALSE, ext.IsEmpty() ? nullptr : ext.Mid(1).c_str(), name,
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           TemplateFilter(docTemplate).c_str(), parent);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
    }
    // FALSE covers both a cancelled dialog and a failed write; in either case the path and title
    // set below keep their old values.
    if (!document.OnSaveDocument(path))
        return FALSE;
    document.SetPathName(path);
    document.SetTitle(vyx::BaseName(path));
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(path);
    return TRUE;
}
