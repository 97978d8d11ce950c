#include "viewer/beastglass_doc.h"

#include "platform/core/failure_report.h"
#include "platform/core/paths.h"
#include "records/change_outcome.h"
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
    switch (
        records::SaveOverOwnFile(*this, path, [&] { return CDocument::OnSaveDocument(path); })) {
    case records::OverEntry::saved:
        return TRUE;
    case records::OverEntry::replaced:
        // Named as the user knows it: the file may be a store's, whose name
        // says nothing.
        vyx::ReportFailure(records::AsListed(m_mon.GetName()) +
                               " was changed by another program after it was opened here, so "
                               "it is not saved over.\n\nOpen it again to see what it holds now.",
                           "Record Changed");
        return FALSE;
    default:
        return FALSE;
    }
}

void CBeastglassDoc::SetTitle(const char*) {
    CDocument::SetTitle(kTitle);
}
