#pragma once
// The monster side of the conversion of serialized files: a catalogue
// monster document (CMonFullRay) as the conversion sees it. Runeval
// registers MakeConversionMonster at start-up.

#include "monsters/mon_document.h"
#include "records/serialized_files_conversion.h"

class CConversionMonster : public IConversionMonster {
public:
    CConversionMonster() : m_document(FALSE) {}

    BOOL Open(const CString& path) override { return m_document.OnOpenDocument(path); }
    BOOL Save(const CString& path) override { return m_document.OnSaveDocument(path); }
    BOOL LoadByName(const CString& name) override { return m_document.LoadByName(name); }
    // The conversion writes the catalogue's monsters: one found in the custom
    // store alone keeps its file as the user made it.
    BOOL SaveByName() override {
        if (m_document.GetFileList()->FindByName(m_document.m_mon.GetName()).IsEmpty())
            return TRUE;
        return m_document.SaveByName();
    }
    CStringArray& ContainingTemplates() override { return m_document.m_mon.m_arrEncounters; }

    CMonFullRay& Document() { return m_document; }

private:
    CMonFullRay m_document;
};

inline std::unique_ptr<IConversionMonster> MakeConversionMonster() {
    return std::make_unique<CConversionMonster>();
}
