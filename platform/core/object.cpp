/*
 * Lets a class be found by its name at run time: constructing a CRuntimeClass that has a factory
 * enters it in a registry, which FromName searches.
 */
#include "platform/core/object.h"

#include "platform/core/archive.h"

#include <cstring>
#include <map>
#include <string>

namespace {
std::map<std::string, const CRuntimeClass*>& Registry() {
    // Made at first use, since run-time classes of other source files may register before this
    // one's statics are initialized.
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}
} // namespace

CRuntimeClass::CRuntimeClass(const char* name, UINT schema, Factory factory,
                             const CRuntimeClass* base)
    : m_lpszClassName(name), m_wSchema(schema), m_pfnCreateObject(factory), m_pBaseClass(base) {
    // Dynamic classes have a factory and register too. A name used twice leads to the class
    // constructed last.
    if (factory)
        Registry()[name] = this;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // A class counts as derived from itself.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
        if (cls == base)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
    auto it = Registry().find(name ? name : "");
    return it == Registry().end() ? nullptr : it->second;
}

const CRuntimeClass CObject::runtimeClass = CRuntimeClass::Plain("CObject", nullptr);

void CObject::Serialize(CArchive&) {}
