#pragma once
// A check for pages with radio gems: each gem draws a face that fits its
// window, not a large face cut to part of a circle.

#include "platform/ui/dib.h"
#include "platform/ui/picture_buttons.h"

#include <gtest/gtest.h>

#include <initializer_list>

inline void ExpectRadioFacesFit(IRadioButtonParent& page,
                                std::initializer_list<CRadioDibButton*> gems) {
    for (CRadioDibButton* gem : gems) {
        ASSERT_NE(gem, nullptr);
        ASSERT_TRUE(gem->GetSafeHwnd());
        CRect place;
        gem->GetClientRect(&place);
        const HDIB face = page.GetRadioFace(gem->m_smallFaces != 0, true);
        void* header = GlobalLock(face);
        ASSERT_NE(header, nullptr);
        EXPECT_LE(CDibPainter::DIBWidth(header), place.Width()) << "gem " << gem->GetDlgCtrlID();
        EXPECT_LE(CDibPainter::DIBHeight(header), place.Height()) << "gem " << gem->GetDlgCtrlID();
        GlobalUnlock(face);
    }
}
