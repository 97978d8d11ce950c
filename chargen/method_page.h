#pragma once
// CPPOne: page 0 of the new-character sheet, the choice among the seven
// methods of rolling ability scores. A click on a method's button records
// the method and moves the sheet on at once, as its Next does. Only the
// methods whose pages exist are offered.

#include "kit/help_regions.h"
#include "kit/my_page.h"

#include <bitset>

constexpr UINT IDD_PPONE = 143;
inline constexpr UINT kMethodFace = 499;

class CPPOne : public CMyPage {
public:
    static constexpr int kMethods = 7;
    // The method buttons, by method (1 to 7).
    static constexpr UINT kButtonIds[kMethods] = {2258, 1021, 1022, 1023, 1024, 1025, 1026};

    CPPOne();

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // The chosen method minus one (0 = method 1 ... 6 = method 7); -1 until first shown.
    int m_nMethod = -1;
    int m_nFirstShow = 1;
    // The methods the sheet can follow (by method value); the others are hidden.
    std::bitset<kMethods> m_available = std::bitset<kMethods>().set();
    CRadioDibButton m_buttons[kMethods];
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(10);

private:
    void OnMethodButton(int method);
};
