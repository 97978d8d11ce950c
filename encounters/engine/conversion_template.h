#pragma once
// The template side of the conversion of serialized files: an encounter
// template document (CEnc) as the conversion sees it. Runeval registers
// MakeConversionTemplate at start-up; the data generator's late phase uses
// it over the shipped templates.

#include "encounters/engine/enc_template.h"
#include "records/serialized_files_conversion.h"

class CConversionTemplate : public IConversionTemplate {
public:
    BOOL Open(const CString& path) override {
        if (m_template.OnOpenDocument(path.c_str()))
            return TRUE;
        // A file read only in part names nothing.
        m_template.m_strName.Empty();
        m_template.m_monsters.RemoveAll();
        return FALSE;
    }
    CString Name() const override { return m_template.m_strName; }
    const CStringArray& MonsterNames() const override { return m_template.m_monsters; }

private:
    CEnc m_template;
};

inline std::unique_ptr<IConversionTemplate> MakeConversionTemplate() {
    return std::make_unique<CConversionTemplate>();
}
