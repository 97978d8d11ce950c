#pragma once
// The recording device of the tests and benchmarks.

#include "platform/ui/dc.h"

#include <vector>

// A device that draws nothing and logs every call: the printer layouts are
// checked on it.
class CRecordingDC : public CDC {
public:
    // A device of the given resolution and size in pixels (a printed page
    // at 600 dpi by default).
    explicit CRecordingDC(int dpi = 600, int widthPixels = 5100, int heightPixels = 6600,
                          bool printer = true);
    // A printer of these metrics.
    explicit CRecordingDC(const PrinterMetrics& metrics);
    const std::vector<DCRecord>& Records() const { return m_records; }
    void Clear() { m_records.clear(); }
    // Each StartPage advances the page that later records carry (from 1).
    void SetPage(UINT page) { m_page = page; }
    // The records of one page.
    std::vector<DCRecord> PageRecords(UINT page) const;
    // The texts drawn, in order (a convenience for tests).
    std::vector<CString> Texts() const;
    // Page `page` (counted from 1) cannot be started, as on a printer that
    // stopped; 0 for none.
    void FailPage(UINT page) { m_failPage = page; }
    int StartPage() override;

private:
    UINT m_failPage = 0;
};
