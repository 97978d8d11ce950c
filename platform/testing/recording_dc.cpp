/*
 * Switches the base device context to recording, sets it up from plain sizes or from printer
 * metrics, and picks entries out of its log by page or by kind. A chosen page can be made to fail
 * when it starts.
 */
#include "platform/testing/recording_dc.h"

CRecordingDC::CRecordingDC(int dpi, int widthPixels, int heightPixels, bool printer) {
    m_recording = true;
    SetDeviceResolution(dpi, dpi);
    SetDeviceSize(widthPixels, heightPixels);
    SetPrinting(printer);
}

CRecordingDC::CRecordingDC(const PrinterMetrics& metrics) {
    m_recording = true;
    SetPrinting(true);
    SetPrinterMetrics(metrics);
}

int CRecordingDC::StartPage() {
    // m_page still holds the previous page here: after FailPage(2), the start made while m_page is
    // 1 fails. This path returns without advancing m_page. A call made inside a page goes to the
    // base class.
    if (!IsInPage() && IsPagePrinted() && m_failPage != 0 && m_page + 1 == m_failPage) {
        m_pageFailed = true;
        return SP_ERROR;
    }
    return CDC::StartPage();
}

std::vector<DCRecord> CRecordingDC::PageRecords(UINT page) const {
    std::vector<DCRecord> records;
    for (const DCRecord& r : m_records)
        if (r.page == page)
            records.push_back(r);
    return records;
}

std::vector<CString> CRecordingDC::Texts() const {
    std::vector<CString> texts;
    for (const DCRecord& r : m_records)
        if (r.kind == DCRecord::Text)
            texts.push_back(r.text);
    return texts;
}
