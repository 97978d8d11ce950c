#include "kit/narration_script.h"

#include "platform/core/archive.h"

#include <cstring>
#include <string>
#include <vector>

const CRuntimeClass CScriptOb::runtimeClass =
    CRuntimeClass::Serial<CScriptOb>("CScriptOb", CScriptOb::kSchema, &CObject::runtimeClass);
const CRuntimeClass CArrayOfArrays::runtimeClass =
    CRuntimeClass::Dynamic<CArrayOfArrays>("CArrayOfArrays", &CDocument::runtimeClass);

void CScriptOb::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_nCode << m_nX << m_nY;
    else
        ar >> m_nCode >> m_nX >> m_nY;
}

namespace {

// The entries are the framework's object arrays (schema 0). They are read
// here, with the archive's rules for tags (one running number per file over
// classes and objects together, starting at 1), so that only entries and
// steps are ever created and every one of them is owned by the document.
constexpr const char* kEntryClass = "CObArray";
constexpr WORD kEntrySchema = 0;
constexpr const char* kStepClass = "CScriptOb";

enum class Kind { entry, step };

const char* ClassName(Kind kind) {
    return kind == Kind::entry ? kEntryClass : kStepClass;
}
WORD ClassSchema(Kind kind) {
    return kind == Kind::entry ? kEntrySchema : static_cast<WORD>(CScriptOb::kSchema);
}

// Reads object references as the archive allows them: a new class record, a
// reference to a class read before, a reference to an object read before, or
// a null reference. Anything else is a format error.
class TagReader {
public:
    explicit TagReader(CArchive& ar) : m_ar(ar) { m_slots.push_back({}); }

    struct Result {
        bool isNull = false;
        bool isNew = false;
        const CObject* earlier = nullptr; // an object read before
    };

    Result Read(Kind kind) {
        WORD tag = 0;
        m_ar >> tag;
        Result result;
        if (tag == CArchive::kNewClassTag) {
            ReadClassRecord(kind);
            result.isNew = true;
            return result;
        }
        DWORD index;
        bool isClass;
        if (tag == CArchive::kBigObjectTag) {
            DWORD big = 0;
            m_ar >> big;
            isClass = (big & CArchive::kBigClassTag) != 0;
            index = big & ~CArchive::kBigClassTag;
        } else {
            isClass = (tag & CArchive::kClassTag) != 0;
            index = tag & ~CArchive::kClassTag;
        }
        if (!isClass && index == 0) {
            result.isNull = true;
            return result;
        }
        if (index == 0 || index >= m_slots.size())
            throw CArchiveException(CArchiveException::badIndex, "script tag out of range");
        const Slot& slot = m_slots[index];
        if (slot.isClass != isClass || slot.kind != kind)
            throw CArchiveException(CArchiveException::badClass, "object of an unexpected class");
        if (isClass) {
            result.isNew = true;
            return result;
        }
        result.earlier = slot.object;
        return result;
    }

    // Numbers the object just created for a new-object tag.
    void Register(Kind kind, const CObject* object) { m_slots.push_back({false, kind, object}); }

private:
    struct Slot {
        bool isClass = false;
        Kind kind = Kind::entry;
        const CObject* object = nullptr;
    };

    void ReadClassRecord(Kind kind) {
        WORD schema = 0, length = 0;
        m_ar >> schema >> length;
        std::string name(length, '\0');
        m_ar.ReadExact(name.data(), length);
        if (name != ClassName(kind))
            throw CArchiveException(CArchiveException::badClass,
                                    ("unexpected class " + name).c_str());
        if (schema != ClassSchema(kind))
            throw CArchiveException(CArchiveException::badSchema,
                                    ("wrong schema of " + name).c_str());
        m_slots.push_back({true, kind, nullptr});
    }

    CArchive& m_ar;
    std::vector<Slot> m_slots;
};

// Steps take 12 bytes and at least a 2-byte tag each; entries at least a tag and a count.
constexpr UINT kMinStepBytes = 2;
constexpr UINT kMinEntryBytes = 2;

} // namespace

CArrayOfArrays::~CArrayOfArrays() {
    DeleteContents();
}

BOOL CArrayOfArrays::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    DeleteContents();
    return TRUE;
}

BOOL CArrayOfArrays::OnOpenDocument(const char* path) {
    DeleteContents();
    return CDocument::OnOpenDocument(path);
}

void CArrayOfArrays::DeleteContents() {
    for (CObject* object : m_oaEntries) {
        auto* entry = static_cast<CObArray*>(object);
        for (CObject* step : *entry)
            delete step;
        delete entry;
    }
    m_oaEntries.RemoveAll();
}

CObArray* CArrayOfArrays::GetEntry(int entry) const {
    return static_cast<CObArray*>(m_oaEntries.GetAt(entry));
}

int CArrayOfArrays::GetStepCount(int entry) const {
    CObArray* steps = GetEntry(entry);
    return steps ? steps->GetSize() : 0;
}

CScriptOb* CArrayOfArrays::GetStep(int entry, int step) const {
    CObArray* steps = GetEntry(entry);
    return steps ? static_cast<CScriptOb*>(steps->GetAt(step)) : nullptr;
}

CObArray* CArrayOfArrays::AddEntry() {
    auto* entry = new CObArray;
    m_oaEntries.Add(entry);
    return entry;
}

CScriptOb* CArrayOfArrays::AddStep(int entry, int code, int x, int y) {
    CObArray* steps = GetEntry(entry);
    if (!steps)
        return nullptr;
    auto* step = new CScriptOb(code, x, y);
    steps->Add(step);
    return step;
}

void CArrayOfArrays::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The entries and their steps are the framework's object arrays, so
        // the archive writes them with their class records as they are.
        m_oaEntries.Serialize(ar);
        return;
    }

    DeleteContents();
    TagReader tags(ar);
    DWORD entryCount = ar.ReadCount(kMinEntryBytes);
    for (DWORD e = 0; e < entryCount; ++e) {
        // Each entry the document holds is its own: an entry or a step that
        // the file refers to again is copied, and a null entry is an empty one.
        CObArray* entry = AddEntry();
        TagReader::Result ref = tags.Read(Kind::entry);
        if (ref.isNull)
            continue;
        if (!ref.isNew) {
            for (CObject* step : *static_cast<const CObArray*>(ref.earlier))
                entry->Add(new CScriptOb(*static_cast<const CScriptOb*>(step)));
            continue;
        }
        tags.Register(Kind::entry, entry);
        DWORD stepCount = ar.ReadCount(kMinStepBytes);
        for (DWORD s = 0; s < stepCount; ++s) {
            TagReader::Result stepRef = tags.Read(Kind::step);
            if (stepRef.isNull)
                continue; // nothing to play
            if (!stepRef.isNew) {
                entry->Add(new CScriptOb(*static_cast<const CScriptOb*>(stepRef.earlier)));
                continue;
            }
            auto* step = new CScriptOb;
            entry->Add(step);
            tags.Register(Kind::step, step);
            step->Serialize(ar);
        }
    }
}
