#include "platform/core/document.h"

#include "platform/core/document_messages.h"

#include "platform/core/failure_report.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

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
    std::shared_ptr<const ArchiveInput> read;
    try {
        CArchive archive(&file, CArchive::load);
        archive.m_pDocument = this;
        Serialize(archive);
        // What the document was read from, through the descriptor it was
        // read by (a file replaced meanwhile is another's): the archive
        // read the whole file as it opened.
        read = archive.TakeInput();
        archive.Close();
        file.Close();
    } catch (const std::exception& e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, &e, FALSE, kFailedToOpen);
        return FALSE;
    }
    // Known once the read succeeded; a failed one leaves the file known before.
    const BYTE* bytes = read->Data();
    const std::size_t size = read->Size();
    m_knownFile = KnownFile{path, vyx::LazyStamp(std::move(read), bytes, size)};
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path) {
    return SaveDocumentWith(path, [this](CArchive& archive) { Serialize(archive); });
}

BOOL CDocument::SaveDocumentWith(const char* path, const std::function<void(CArchive&)>& write,
                                 std::optional<std::vector<BYTE>>* written) {
    const std::exception* failure = nullptr;
    CFileException fileError(CFileException::none, path);
    CArchiveException archiveError(CArchiveException::none);
    // What the rename puts in the file's place, as the archive wrote it, in
    // room for as many bytes as the file held before (the bytes known of it
    // are written over in place).
    auto bytes = std::make_shared<std::vector<BYTE>>();
    if (written && *written) {
        bytes->swap(**written);
    } else if (m_knownFile) {
        bytes->reserve(static_cast<std::size_t>(m_knownFile->stamp.Size()));
    }
    if (written)
        written->reset();
    const bool saved = vyx::SaveFileAtomically(
        vyx::FilePath::FromProgramForm(path),
        [&](CFile& file) {
            try {
                CArchive archive(&file, CArchive::store);
                archive.m_pDocument = this;
                archive.KeepWritten(bytes.get());
                write(archive);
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
    if (written) {
        *written = std::move(*bytes);
        m_knownFile.reset();
    } else {
        const BYTE* data = bytes->data();
        const std::size_t size = bytes->size();
        m_knownFile = KnownFile{path, vyx::LazyStamp(std::move(bytes), data, size)};
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    DeleteContents();
}

namespace {

// The paragraph after the framework's message that says why a file error
// stopped the open or save; empty when the error does not tell. A save
// names the disk's fault; a load names the file too, as the document's own
// file may not be the one that failed.
CString WhyTheFileFailed(const CFileException& error, const char* path, BOOL saving) {
    if (error.m_cause == CFileException::none)
        return CString();
    if (!saving) {
        CFileException named = error;
        if (named.m_strFileName.IsEmpty())
            named.m_strFileName = path;
        return vyx::FileExceptionMessage(named);
    }
    CString reason = vyx::FileErrorReason(error, true);
    if (reason.IsEmpty())
        return reason;
    reason.SetAt(0, static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0]))));
    return reason + ".";
}

} // namespace

void CDocument::ReportSaveLoadException(const char* path, const std::exception* error, BOOL saving,
                                        const char* defaultMessage) {
    CString text = vyx::DocumentErrorText(error, saving, defaultMessage);
    if (auto* file = dynamic_cast<const CFileException*>(error)) {
        const CString cause = WhyTheFileFailed(*file, path, saving);
        // A save inside a context that says what could not be saved (a
        // record as its list names it, a delete whose index could not be
        // written) says why alone: the framework's words would speak of a
        // document the user never saved.
        if (!cause.IsEmpty())
            text = saving && vyx::InFailureContext() ? cause : text + "\n\n" + cause;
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
