/*
 * Builds the list lines that stand for catalogue items and finds the record behind a line.
 * FormatBundleItemLine lays out padded columns, and BundleItemKey cuts the name out again for
 * FindBundleItem to compare with the records. The custom item functions do the same for their own
 * layout. Widths used in writing and in cutting must stay in step.
 */
#include "treasure/engine/bundle_item_lines.h"

#include "records/catalogue_item.h"

namespace {

void PadTo(CString& text, int width) {
    // Never cuts: a text that is too long pushes the later columns to the right.
    while (text.GetLength() < width)
        text += ' ';
}

CString Padded(CString text, int width) {
    PadTo(text, width);
    return text;
}

} // namespace

// `fromZero` is not checked and must be a valid index of kCIDNumbers.
int CIDNumber(const CID& item, int fromZero) {
    return item.*kCIDNumbers[fromZero].field;
}

int& CIDNumber(CID& item, int fromZero) {
    return item.*kCIDNumbers[fromZero].field;
}

CString FormatBundleItemLine(const CID& item) {
    CString line;
    const int bonus = CIDNumber(item, 15);
    if (bonus > 0)
        line.Format("+ %d", bonus);
    else if (bonus < 0)
        line.Format(" %d", bonus);
    // A bonus of 1 gives "+ 1 ", -1 gives " -1 " and 0 gives four blanks, so the name starts at
    // column 4.
    PadTo(line, 4);
    line += Trimmed(item.GetName());
    PadTo(line, 44);

    CString quantity;
    if (const int count = CIDNumber(item, 16))
        quantity.Format("%d", count);
    line += Padded(quantity, 4);

    CString price;
    if (const int cost = CIDNumber(item, 1)) {
        price.Format("%d", cost);
        line += Padded(price, 9) + Padded(item.GetMoneyType(), 3);
    } else {
        price.Format("%d XP", CIDNumber(item, 21));
        line += Padded(price, 9);
    }
    line += Padded(CatalogueText(item.GetStringA()), 10);
    line += Padded(CatalogueText(item.GetStringB()), 10);
    return line;
}

CString BundleItemKey(const CString& line) {
    CString key = line.GetLength() > 4 ? line.Mid(4) : CString();
    key.TrimLeft();
    // The name column runs from 4 to 44, hence 40 characters.
    key = key.Left(40);
    key.TrimRight();
    return key;
}

bool MatchesBundleKey(const CID& item, const CString& key) {
    CString name = Trimmed(item.GetName()).Left(40);
    return name == key;
}

CID* FindBundleItem(const CObArray& items, const CString& key) {
    for (CObject* object : items) {
        auto* item = static_cast<CID*>(object);
        if (MatchesBundleKey(*item, key))
            return item;
    }
    return nullptr;
}

CString FormatCustomItemLine(const CID& item) {
    CString line;
    // "%-40.40s" both pads and cuts, so the name fills exactly the 40 characters that
    // CustomItemLineName takes.
    line.Format("%-40.40s\t%8d%2.2s\t%6.0f lbs", item.GetName(), CIDNumber(item, 1),
                item.GetMoneyType(), static_cast<double>(item.m_fWeight));
    return line;
}

CString CustomItemLineName(const CString& line) {
    return Trimmed(line.Left(40));
}

int FindCustomItem(const CObArray& items, const CString& name) {
    for (int i = 0; i < items.GetSize(); ++i)
        if (Trimmed(static_cast<const CID*>(items[i])->GetName()) == name)
            return i;
    return -1;
}
