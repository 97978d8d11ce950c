#pragma once
// CObject and run-time classes: every archived record names its class and
// schema in the file, and is created again by that name when it is read.
//
// A class takes part by declaring
//     static const CRuntimeClass runtimeClass;
//     const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
// and defining, in its .cpp,
//     const CRuntimeClass CID::runtimeClass =
//         CRuntimeClass::Serial<CID>("CID", 88, &CObject::runtimeClass);
// Serial classes register themselves by name so an archive can create them.

#include "platform/core/types.h"

class CArchive;
class CObject;

struct CRuntimeClass {
    using Factory = CObject* (*)();

    // Schema of a class that cannot be archived.
    static constexpr UINT kNoSchema = 0xFFFF;
    // Added to a schema: the class reads the streams of its older schemas
    // too, and asks the archive which one it is reading (GetObjectSchema).
    static constexpr UINT kVersionableSchema = 0x80000000;

    const char* m_lpszClassName;
    UINT m_wSchema;
    Factory m_pfnCreateObject;
    const CRuntimeClass* m_pBaseClass;

    CRuntimeClass(const char* name, UINT schema, Factory factory, const CRuntimeClass* base);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The serial class registered under this name, or nullptr.
    static const CRuntimeClass* FromName(const char* name);

    template <class T>
    static CRuntimeClass Serial(const char* name, UINT schema, const CRuntimeClass* base) {
        return CRuntimeClass(
            name, schema, []() -> CObject* { return new T; }, base);
    }
    template <class T> static CRuntimeClass Dynamic(const char* name, const CRuntimeClass* base) {
        return CRuntimeClass(
            name, kNoSchema, []() -> CObject* { return new T; }, base);
    }
    static CRuntimeClass Plain(const char* name, const CRuntimeClass* base) {
        return CRuntimeClass(name, kNoSchema, nullptr, base);
    }
};

class CObject {
public:
    static const CRuntimeClass runtimeClass;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &runtimeClass; }
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    bool IsSerializable() const { return GetRuntimeClass()->m_wSchema != CRuntimeClass::kNoSchema; }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The framework's spelling, kept because the record and dialog code names
// run-time classes this way.
#define RUNTIME_CLASS(class_name) (&class_name::runtimeClass)
#define VERSIONABLE_SCHEMA (CRuntimeClass::kVersionableSchema)
