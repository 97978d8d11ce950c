/*
 * Writes lists of objects as a count and entries, and reads them back so that a failed read
 * deletes what it had made.
 */
#include "records/object_list.h"

void WriteObjectList(CArchive& ar, const CObArray& list) {
    ar.WriteCount(static_cast<DWORD>(list.GetSize()));
    for (CObject* object : list)
        ar.WriteObject(object);
}

void ReadObjectList(CArchive& ar, CObArray& list, const CRuntimeClass* cls) {
    list.RemoveAll();
    try {
        DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i) {
            CObject* object = ar.ReadObject(cls);
            if (!object)
                throw CArchiveException(CArchiveException::badIndex, "null entry in a list");
            // Checked before the Add: an object read earlier is already held elsewhere, and the
            // cleanup below would delete it too.
            if (!ar.LastObjectWasNew())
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
    // If this throws, `list` has been given nothing yet.
    ReadObjectList(ar, read, cls);
    for (CObject* object : read)
        list.AddTail(object);
}

void DeleteObjects(CObArray& list) {
    for (CObject* object : list)
        delete object;
    list.RemoveAll();
}
