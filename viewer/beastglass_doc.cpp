#include "viewer/beastglass_doc.h"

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
