#pragma once
// The result of the treasure generator: seven running totals, the rolls made
// of each letter and four lists of lines. Saved encounters carry it in the
// archive form of Serialize, so that form must not change.

#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/object.h"

#include <array>

class CTrea : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 99;

    CTrea() = default;
    CTrea(const CTrea&) = delete;
    CTrea& operator=(const CTrea&) = delete;
    ~CTrea() override = default;

    void CopyFrom(const CTrea& other);
    // The letter counts are not archived: reading keeps the ones held.
    void Serialize(CArchive& ar) override;

    int m_copper = 0;
    int m_silver = 0;
    int m_gold = 0;
    int m_platinum = 0;
    int m_artValue = 0;
    int m_gemValue = 0;
    int m_magicXP = 0;
    std::array<int, 26> m_letterCounts{};
    CStringArray m_magicItems;
    CStringArray m_magicValues;
    CStringArray m_artObjects;
    CStringArray m_gems;
};
