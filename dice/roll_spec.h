#pragma once
// CRollSpec and CTableRow: the rows of a loaded rule table. A row has three
// texts, four data numbers, its roll range and the roll that last picked it;
// the treasure-type rows carry seven small number records besides.

#include "platform/core/cstring.h"
#include "platform/core/object.h"

// Seven numbers of one kind of treasure: chance and range (see CTableSet).
class CRollSpec : public CObject {
public:
    static constexpr int kNumbers = 7;

    CRollSpec() = default;
    CRollSpec(const CRollSpec&) = default;
    CRollSpec& operator=(const CRollSpec&) = default;
    ~CRollSpec() override = default;

    int m_spec[kNumbers] = {};
};

class CTableRow : public CObject {
public:
    static constexpr int kSpecs = 9;
    static constexpr int kTexts = 20;
    static constexpr int kValues = 20;
    // Where a row keeps what the roller needs among its numbers.
    static constexpr int kRollValue = 17;  // the roll that last picked the row
    static constexpr int kUpperBound = 18; // the highest roll of the row's range
    static constexpr int kLowerBound = 19; // the lowest roll (kept, never read)

    CTableRow() = default;
    CTableRow(const CTableRow&) = default;
    CTableRow& operator=(const CTableRow&) = default;
    ~CTableRow() override = default;

    CString GetText1() const { return m_texts[0]; }
    CString GetText2() const { return m_texts[1]; }
    CString GetText3() const { return m_texts[2]; }
    void SetText1(const CString& text) { m_texts[0] = text; }
    void SetText2(const CString& text) { m_texts[1] = text; }
    void SetText3(const CString& text) { m_texts[2] = text; }

    // Copies a spec into spec k: the first three numbers for k below 6 (the
    // coins, gems and art), all seven for 6 (the magic items).
    void SetSpec(int k, const CRollSpec& spec);

    CRollSpec m_specs[kSpecs];
    CString m_texts[kTexts];
    int m_values[kValues] = {};
};
