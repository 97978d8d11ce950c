#pragma once
// CMonFullRay: loads and saves one monster record by its name. A catalogue
// document works on the catalogue store (kind 4) and finds custom monsters
// too when the catalogue has no such name; a custom document works on the
// custom store (kind 6) only. Opening and saving a known path are the
// document's own OnOpenDocument and OnSaveDocument.
//
// A load reads the whole file into a scratch record first: the record
// changes only when the file held a whole record, so a failed or short read
// never leaves a half-read record to be saved over the file.

#include "monsters/mon_record.h"
#include "platform/core/document.h"
#include "records/data_store.h"

#include <memory>

class CMonFullRay : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // For creation by class name: a catalogue document.
    CMonFullRay();
    explicit CMonFullRay(BOOL bCustom);
    ~CMonFullRay() override;

    // The monster file is exactly the record's stream.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

    // Finds the name (trimmed, any case) in this document's store, then in
    // the custom store, and reads its file into the record. TRUE only when a
    // whole record was read; FALSE when no store knows the name or the file
    // could not be read whole (its message was shown), the record unchanged.
    BOOL LoadByName(CString strName);
    // Reads the record of the entry `name` from its data file `path`, as
    // LoadByName does once it found the file.
    BOOL LoadEntry(const CString& name, const CString& path);
    // Saves the record over the data file LoadByName read, while this
    // document's store still lists it under the record's name. FALSE when
    // the name is empty, that entry does not stand (nothing written) or the
    // save failed (its message was shown).
    BOOL SaveByName();

    CFileList* GetFileList() const { return m_pFileList.get(); }
    // The data file LoadByName read last: a save over it checks that its
    // entry still stands.
    const CString& OpenedPath() const { return m_strOpenedPath; }

    CMon m_mon;

private:
    std::unique_ptr<CFileList> m_pFileList;
    CString m_strOpenedPath;
};
