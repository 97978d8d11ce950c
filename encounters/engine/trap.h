#pragma once
// CTrap: a named trap of the trap store (kind 7). Templates and saved
// encounters name traps only by their names. A trap file is exactly the
// stream of Serialize, which writes the name first (the reverse of the
// declaration order), so the store's index rebuild lists it under its name.

#include "platform/core/document.h"

class CTrap : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CTrap() = default;
    ~CTrap() override = default;
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    CString GetLocation() const { return m_strLocation; }
    CString GetSpecialEffects() const { return m_strSpecialEffects; }
    CString GetSavingThrows() const { return m_strSavingThrows; }
    CString GetCharactersTrapped() const { return m_strCharactersTrapped; }
    CString GetDetectionModifier() const { return m_strDetectionModifier; }
    CString GetDamage() const { return m_strDamage; }
    CString GetName() const { return m_strName; }
    void SetLocation(const CString& text) { m_strLocation = text; }
    void SetSpecialEffects(const CString& text) { m_strSpecialEffects = text; }
    void SetSavingThrows(const CString& text) { m_strSavingThrows = text; }
    void SetCharactersTrapped(const CString& text) { m_strCharactersTrapped = text; }
    void SetDetectionModifier(const CString& text) { m_strDetectionModifier = text; }
    void SetDamage(const CString& text) { m_strDamage = text; }
    void SetName(const CString& text) { m_strName = text; }

private:
    CString m_strLocation;
    CString m_strSpecialEffects;
    CString m_strSavingThrows;
    CString m_strCharactersTrapped;
    CString m_strDetectionModifier;
    CString m_strDamage;
    CString m_strName;
};
