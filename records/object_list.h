#pragma once
// Lists of owned records in an archive: the count, then each entry as an
// object reference with its class record. The lists of a record own their
// entries, so a list read from a file must hand over objects that nobody
// else holds: an entry that is null, of another class, or a reference to an
// object read before (in this archive, by this list or any other) is
// refused as a format error.

#include "platform/core/archive.h"
#include "platform/core/collections.h"

void WriteObjectList(CArchive& ar, const CObArray& list);
// Empties `list` (without deleting) and fills it with the objects read, all
// of class `cls` or derived from it. On a format error the objects read so
// far are deleted, `list` is left empty and the error is raised.
void ReadObjectList(CArchive& ar, CObArray& list, const CRuntimeClass* cls);
// The same for a linked list: `list` gets the objects read only when the
// whole list reads.
void ReadObjectList(CArchive& ar, CObList& list, const CRuntimeClass* cls);
// Deletes every entry and empties the list.
void DeleteObjects(CObArray& list);
