/*
 * Holds the one monster record and moves it to and from its file through Serialize. Saving goes
 * through records::SaveOverOwnFile, which is given the framework's own save as a callback; its
 * outcome decides between success, a message to the user and a plain FALSE.
 */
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
    // Copied as the last step, so a read that throws leaves before m_mon is touched.
    m_mon.CopyFrom(loaded);
}

BOOL CBeastglassDoc::OnNewDocument() {
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

BOOL CBeastglassDoc::OnSaveDocument(const char* path) {
    // Named as the user knows it: the file may be a store's, whose name says
    // nothing.
    const CString name = records::AsListed(m_mon.GetName());
    // The record's own name is passed on here; the listed form above serves the messages alone.
    switch (records::SaveOverOwnFile(*this, path, m_mon.GetName(),
                                     [&] { return CDocument::OnSaveDocument(path); })) {
    case records::OverEntry::saved:
        return TRUE;
    case records::OverEntry::replaced:
        vyx::ReportFailure(name +
                               " was changed by another program after it was opened here, so "
                               "it is not saved over.\n\nOpen it again to see what it holds now.",
                           "Record Changed");
        return FALSE;
    case records::OverEntry::gone:
        vyx::ReportFailure(name + " was deleted by another program after it was opened here, so "
                                  "it is not saved again.\n\nIts sheet stays here to view and "
                                  "print.",
                           "Record Deleted");
        return FALSE;
    // Other outcomes also count as not saved, but no message is shown from here.
    default:
        return FALSE;
    }
}

void CBeastglassDoc::SetTitle(const char*) {
    CDocument::SetTitle(kTitle);
}
