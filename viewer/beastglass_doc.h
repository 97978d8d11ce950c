#pragma once
// CBeastglassDoc: the one monster Beastglass shows. A monster file is
// exactly one CMon record; bytes after the record are ignored. The title is
// always "Custom Monster Viewer", whatever the framework sets.

#include "monsters/mon_record.h"
#include "platform/core/document.h"

class CBeastglassDoc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr const char* kTitle = "Custom Monster Viewer";

    CBeastglassDoc() = default;

    // Loading reads into a scratch record and takes it only when the whole
    // record was read, so a failed Open leaves the monster shown (and the
    // file a later Save writes) as it was.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    // Writes over the file the monster was read from only while it holds
    // what was read there, under its store's lock when it is a store's
    // (records::SaveOverOwnFile); another program's later save is never
    // undone with an older copy.
    BOOL OnSaveDocument(const char* path) override;
    void SetTitle(const char* title) override;

    CMon m_mon;
};
