#pragma once
// The template part dialogs in tests: the encounter windows' folders with
// the sample's item catalogue added to the CD folder.

#include "encounters_fixture.h"
#include "platform/testing/test_folders.h"

#include "records/item_catalogue.h"

class TemplatePartsTest : public EncounterWindowsTest {
protected:
    void SetUp() override {
        EncounterWindowsTest::SetUp();
        std::filesystem::copy(std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD" /
                                  "Cid",
                              m_root / "cd" / "Cid");
    }

    // The names of a catalogue category, in catalogue order.
    static std::vector<CString> CategoryNames(int code) {
        CIDRay catalogue;
        catalogue.LoadCategory(code, FALSE);
        std::vector<CString> names;
        for (CObject* object : catalogue.m_items)
            names.push_back(static_cast<const CID*>(object)->GetName());
        return names;
    }

    static std::vector<CString> Lines(const CListBox& list) {
        std::vector<CString> lines;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString line;
            list.GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }

    // Selects a line and double-clicks it as the user does.
    static void DoubleClickLine(CListBox& list, int index) {
        list.SetTopIndex(index);
        CRect rect;
        list.GetItemRect(index, &rect);
        vyx::test::Click(&list, rect.CenterPoint());
        vyx::test::DoubleClick(&list, rect.CenterPoint());
    }
};
