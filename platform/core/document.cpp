#include "platform/core/document.h"

#include "platform/core/document_messages.h"

#include "platform/core/failure_report.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"

#include <algorithm>
#include <cctype>

const CRuntimeClass CDocument::runtimeClass =
    CRuntimeClass::Plain("CDocument", &CObject::runtimeClass);

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_pathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path) {
    CFile file;
    CFileException error(CFileException::none, path);
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(path, &error, FALSE, kFailedToOpen);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);
    try {
        CArchive archive(&file, CArchive::load);
        archive.m_pDocument = this;
        Serialize(archive);
        archive.Close();
        file.Close();
    } catch (const std::exception& e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, &e, FALSE, kFailedToOpen);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path) {
    const std::exception* failure = nullptr;
    CFileException fileError(CFileException::none, path);
    CArchiveException archiveError(CArchiveException::none);
    const bool saved = vyx::SaveFileAtomically(
        path,
        [&](CFile& file) {
            try {
                CArchive archive(&file, CArchive::store);
                archive.m_pDocument = this;
                Serialize(archive);
                archive.Close();
                file.Close();
                return true;
            } catch (const CFileException& e) {
                fileError = e;
                failure = &fileError;
            } catch (const CArchiveException& e) {
                archiveError = e;
                failure = &archiveError;
            } catch (...) {
            }
            return false;
        },
        &fileError);
    if (!saved) {
        // No temporary could be made: the save tells why.
        if (!failure && fileError.m_cause != CFileException::none)
            failure = &fileError;
        ReportSaveLoadException(path, failure, TRUE, kFailedToSave);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    DeleteContents();
}

void CDocument::ReportSaveLoadException(const char*, const std::exception* error, BOOL saving,
                                        const char* defaultMessage) {
    CString text = vyx::DocumentErrorText(error, saving, defaultMessage);
    // A save that failed says why, when the file's error tells.
    if (auto* file = dynamic_cast<const CFileException*>(error); file && saving) {
        CString reason = vyx::FileErrorReason(file->m_cause, true);
        if (!reason.IsEmpty()) {
            reason.SetAt(0, static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0]))));
            text += "\n\n" + reason + ".";
        }
    }
    vyx::ReportFailure(text);
}

void CDocument::SetPathName(const char* path, BOOL) {
    m_pathName = path;
    CString title = vyx::BaseName(m_pathName);
    if (!title.IsEmpty())
        SetTitle(title);
}

void CDocument::AddView(IDocumentView* view) {
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(IDocumentView* view) {
    std::erase(m_views, view);
}

// A position is the index of the view plus one, so that null ends the walk.
POSITION CDocument::GetFirstViewPosition() const {
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CView* CDocument::GetNextView(POSITION& position) const {
    auto index = reinterpret_cast<std::uintptr_t>(position) - 1;
    if (index >= m_views.size()) {
        position = nullptr;
        return nullptr;
    }
    position = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_views[index]->AsView();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    for (IDocumentView* view : std::vector<IDocumentView*>(m_views)) {
        if (view->AsView() != sender)
            view->OnDocumentUpdate(sender, hint, hintObject);
    }
}
