#pragma once
// CPPRec: the sheet's last page, a free history text. The sheet adds it but
// never leads to it; what is typed there is kept by the page alone.

#include "kit/my_page.h"

constexpr UINT IDD_PPREC = 301;
constexpr UINT IDC_PPREC_HISTORY = 1353;

class CPPRec : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPPRec();

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnChangeHistory();

    CString m_strHistory;
};
