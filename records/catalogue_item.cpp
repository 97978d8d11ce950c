#include "records/catalogue_item.h"

#include <climits>
#include <utility>

const CRuntimeClass CID::runtimeClass =
    CRuntimeClass::Serial<CID>("CID", CID::kSchema, &CObject::runtimeClass);

namespace {

// A float truncated to an integer the way the processor does it: values
// outside the range of an int (and NaN) all become INT_MIN.
int TruncateFloat(float value) {
    if (!(value > -2147483904.0f && value < 2147483648.0f))
        return INT_MIN;
    return static_cast<int>(value);
}

// Copies the 52 numbers member by member, each reached at compile time
// through kCIDNumbers, so the copy is as plain as writing the members out.
template <std::size_t... K> void CopyNumbers(CID& to, const CID& from, std::index_sequence<K...>) {
    ((to.*(kCIDNumbers[K].field) = from.*(kCIDNumbers[K].field)), ...);
}

} // namespace

int& CID::Number(int k) {
    static int scratch;
    if (k < 1 || k > kNumberCount) {
        scratch = 0;
        return scratch;
    }
    return this->*kCIDNumbers[k - 1].field;
}

int CID::Number(int k) const {
    if (k < 1 || k > kNumberCount)
        return 0;
    return this->*kCIDNumbers[k - 1].field;
}

void CID::operator=(const CID& other) {
    CopyFieldsFrom(other);

    // Known slips of the shipped catalogue, mended in every copy.
    if (m_strName == "Robe of Repition")
        m_strName = "Robe of Repitition";
    if (m_strName == "Gaff/Hook,Attached")
        m_strName = "Gaff/Hook";
    if (m_strName.Find("Flail") >= 0 && m_strName.Find("Horseman") >= 0)
        m_nWeaponProfCode = 28;
    if (m_strName == "Scale mail")
        m_nArmorClass = 6;
}

void CID::CopyFieldsFrom(const CID& other) {
    m_strName = other.m_strName;
    CopyNumbers(*this, other, std::make_index_sequence<kNumberCount>());
    m_fWeight = other.m_fWeight;
    m_fCapacity = other.m_fCapacity;
    m_fFloat2 = other.m_fFloat2;
    m_fFloat3 = other.m_fFloat3;
    m_strMoneyType = other.m_strMoneyType;
    m_strA = other.m_strA;
    m_strB = other.m_strB;
    m_strC = other.m_strC;
    m_strDescription = other.m_strDescription;
}

BOOL CID::operator==(const CID& other) const {
    auto same = [&](int k) { return Number(k) == other.Number(k); };
    auto sameRange = [&](int first, int last) {
        for (int k = first; k <= last; ++k) {
            if (!same(k))
                return false;
        }
        return true;
    };
    return same(2) && same(1) && m_strMoneyType == other.m_strMoneyType && same(3) &&
           sameRange(5, 12) && same(15) && same(16) && sameRange(18, 20) && sameRange(22, 52) &&
           TruncateFloat(m_fCapacity) == TruncateFloat(other.m_fCapacity) &&
           TruncateFloat(m_fFloat2) == TruncateFloat(other.m_fFloat2) &&
           TruncateFloat(m_fFloat3) == TruncateFloat(other.m_fFloat3) && m_strB == other.m_strB &&
           m_strC == other.m_strC && m_strDescription == other.m_strDescription;
}

void CID::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (const CIDNumberInfo& info : kCIDNumbers)
            ar << this->*info.field;
        ar << m_fWeight << m_fCapacity << m_fFloat2 << m_fFloat3;
        ar << m_strName << m_strMoneyType << m_strA << m_strB << m_strC << m_strDescription;
        return;
    }
    // The numbers are read as one block: a stream that ends inside them
    // leaves the numbers it did not reach as they were (the floats that
    // follow then end the load with the end-of-file error).
    BYTE block[kNumberCount * 4];
    for (int i = 0; i < kNumberCount; ++i) {
        auto value = static_cast<DWORD>(this->*kCIDNumbers[i].field);
        for (int b = 0; b < 4; ++b)
            block[i * 4 + b] = static_cast<BYTE>(value >> (8 * b));
    }
    UINT got = ar.Read(block, sizeof block);
    for (UINT i = 0; i < got / 4 + (got % 4 ? 1 : 0); ++i) {
        DWORD value = 0;
        for (int b = 3; b >= 0; --b)
            value = (value << 8) | block[i * 4 + b];
        this->*kCIDNumbers[i].field = static_cast<int>(value);
    }
    ar >> m_fWeight >> m_fCapacity >> m_fFloat2 >> m_fFloat3;
    ar >> m_strName >> m_strMoneyType >> m_strA >> m_strB >> m_strC >> m_strDescription;
}
