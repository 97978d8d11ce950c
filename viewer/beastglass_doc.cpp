#include "viewer/beastglass_doc.h"

#include "platform/core/same_file.h"
#include "records/record_store.h"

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

BOOL CBeastglassDoc::OnSaveDocument(const char* path) {
    const auto& known = LastKnownFile();
    // Saved as another file: nothing of it was read here.
    if (!known || !vyx::SameFile(known->path, path))
        return CDocument::OnSaveDocument(path);
    return records::SaveOverOwnFile(*this, path, [&] { return CDocument::OnSaveDocument(path); }) ==
                   records::OverEntry::saved
               ? TRUE
               : FALSE;
}

void CBeastglassDoc::SetTitle(const char*) {
    CDocument::SetTitle(kTitle);
}
