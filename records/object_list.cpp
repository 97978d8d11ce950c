#include "records/object_list.h"

#include "platform/core/document.h"

void WriteObjectList(CArchive& ar, const CObArray& list) {
    ar.WriteCount(static_cast<DWORD>(list.GetSize()));
    for (CObject* object : list)
        ar.WriteObject(object);
}

void ReadObjectList(CArchive& ar, CObArray& list, const CRuntimeClass* cls) {
    list.RemoveAll();
    CLoadedObjects* loaded = dynamic_cast<CLoadedObjects*>(ar.m_pDocument);
    CLoadedObjects local;
    if (!loaded)
        loaded = &local;
    try {
        DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i) {
            CObject* object = ar.ReadObject(cls);
            if (!object)
                throw CArchiveException(CArchiveException::badIndex, "null entry in a list");
            if (!loaded->Claim(object))
                throw CArchiveException(CArchiveException::badIndex, "object listed twice");
            list.Add(object);
        }
    } catch (...) {
        DeleteObjects(list);
        throw;
    }
}

void ReadObjectList(CArchive& ar, CObList& list, const CRuntimeClass* cls) {
    list.RemoveAll();
    CObArray read;
    ReadObjectList(ar, read, cls);
    for (CObject* object : read)
        list.AddTail(object);
}

void DeleteObjects(CObArray& list) {
    for (CObject* object : list)
        delete object;
    list.RemoveAll();
}
