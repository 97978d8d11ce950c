#include "viewer/beastglass_doc.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"

const CRuntimeClass CBeastglassDoc::runtimeClass =
    CRuntimeClass::Dynamic<CBeastglassDoc>("CBeastglassDoc", &CDocument::runtimeClass);

void CBeastglassDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_mon.Serialize(ar);
        return;
    }
    CMon loaded;
    loaded.Serialize(ar);
    m_mon.CopyFrom(loaded);
}

BOOL CBeastglassDoc::OnNewDocument() {
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

void CBeastglassDoc::SetTitle(const char*) {
    CDocument::SetTitle(kTitle);
}

void CBeastglassDoc::ReportSaveLoadException(const char* path, const std::exception* error,
                                             BOOL saving, const char* defaultMessage) {
    CDocument::ReportSaveLoadException(path, error, saving, defaultMessage);
    if (const auto* file = dynamic_cast<const CFileException*>(error); file && !saving)
        AfxMessageBox(vyx::FileExceptionMessage(*file).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
