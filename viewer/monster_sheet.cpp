#include "viewer/monster_sheet.h"

#include "monsters/mon_rules.h"
#include "platform/core/line_breaker.h"

#include <algorithm>

const int CMonsterSheet::kSectionOrder[kSectionCount] = {
    100, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
    114, 115, 124, 116, 117, 119, 120, 121, 122, 123, 125, 126, 127};

namespace {
// "TimesNewRoman" as the sheet names it, roman family (pitch and family 16).
void CreateSheetFont(CFont& font, int height, int weight) {
    font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "TimesNewRoman");
}
} // namespace

CMonsterSheet::CMonsterSheet() {
    CreateSheetFont(m_fontTitle, -240, FW_BOLD);
    CreateSheetFont(m_fontNormal, -200, FW_NORMAL);
    CreateSheetFont(m_fontBold, -200, FW_BOLD);
    CreateSheetFont(m_fontName, -400, FW_NORMAL);
    m_screenInfo.m_rectDraw.SetRect(0, 0, kScreenWidth, -kScreenHeight);
}

CString CMonsterSheet::ConvertLineBreaks(const CString& text) {
    return monsters::TextForDisplay(text);
}

// --- drawing operations ---

void CMonsterSheet::TextAt(int x, int y, const CString& text) {
    if (!m_pDC)
        return;
    if (m_bClip && (y > m_nClipTop || y <= m_nClipBottom))
        return;
    m_pDC->TextOut(x, y, text);
}

void CMonsterSheet::TextHere(int x, const CString& text) {
    TextAt(x, m_yCur, text);
}

void CMonsterSheet::TwoTexts(int x1, const CString& text1, int x2, const CString& text2) {
    TextAt(x1, m_yCur, text1);
    TextAt(x2, m_yCur, text2);
}

void CMonsterSheet::LabelLong(int x1, const CString& label, int x2, long value) {
    // -99 marks a value that does not apply.
    if (value == -99)
        return;
    m_strScratch.Format("%ld", value);
    TwoTexts(x1, label, x2, m_strScratch);
}

void CMonsterSheet::LinesDown(int n) {
    m_yCur -= n * LineHeight();
}

void CMonsterSheet::SetColumns(double c0, double c1, double c2, double c3, double c4, double c5,
                               double c6, double c7) {
    const double inches[8] = {c0, c1, c2, c3, c4, c5, c6, c7};
    for (int i = 0; i < 8; ++i)
        m_xCol[i] = static_cast<int>(inches[i] * 1440);
}

void CMonsterSheet::SelectSheetFont(CFont& font) {
    m_pMetricsDC->SelectObject(&font);
    m_pSelectedFont = &font;
    m_bLineHeightKnown = false;
}

int CMonsterSheet::LineHeight() {
    if (!m_bLineHeightKnown) {
        m_pMetricsDC->GetTextMetrics(&m_tm);
        m_nLineHeight = m_tm.tmHeight + m_tm.tmExternalLeading;
        m_bLineHeightKnown = true;
    }
    return m_nLineHeight;
}

int CMonsterSheet::WordWidth(const CString& word) {
    if (m_pWidthsDC != m_pMetricsDC) {
        m_wordWidths.clear();
        m_pWidthsDC = m_pMetricsDC;
    }
    auto [at, added] = m_wordWidths.try_emplace({m_pSelectedFont, word.str()}, 0);
    if (added)
        at->second = m_pMetricsDC->GetTextExtent(word).cx;
    return at->second;
}

int CMonsterSheet::LineWidth(const CString& line, int from) {
    int width = 0;
    while (from < line.GetLength()) {
        const int blank = line.Find(' ', from);
        const int end = blank < 0 ? line.GetLength() : blank + 1;
        width += WordWidth(line.Mid(from, end - from));
        from = end;
    }
    return width;
}

void CMonsterSheet::WrapText(const CString& text, int xLeft, int xRight) {
    CString block = text;
    block.TrimLeft();
    block.TrimRight();
    WrapLines(ConvertLineBreaks(block), xLeft, xRight);
}

// The lines of vyx::BreakLines. The breaker asks for each line again as it
// grows by a word: the width of the line asked before is kept, and only the
// words added to it are looked up.
void CMonsterSheet::WrapLines(const CString& text, int xLeft, int xRight) {
    const int width = xRight - xLeft;
    CString known;
    int knownWidth = 0;
    const auto fits = [&](const CString& line) {
        const std::string& whole = line.str();
        const bool grown = !known.IsEmpty() && known.str().back() == ' ' &&
                           whole.compare(0, known.str().size(), known.str()) == 0;
        const int lineWidth =
            grown ? knownWidth + LineWidth(line, known.GetLength()) : LineWidth(line, 0);
        known = line;
        knownWidth = lineWidth;
        return lineWidth < width;
    };
    for (const vyx::BrokenLine& line : vyx::BreakLines(text, fits)) {
        if (!line.text.IsEmpty())
            TextAt(xLeft, m_yCur, line.text);
        LinesDown(1);
    }
}

// --- passes and pages ---

void CMonsterSheet::ResetPass() {
    m_nPlaced = 0;
    std::fill(std::begin(m_aSectionPage), std::end(m_aSectionPage), 0u);
    m_nLaidOutPage = 0;
    m_nSplitSection = 0;
    m_nSplitShown = 0;
}

void CMonsterSheet::ScreenPass(CDC* dc, bool draw) {
    // The window may be painted while a preview runs: the screen page is
    // laid out on its own, and the next printed page is laid out afresh.
    const BOOL printing = m_bPrinting;
    CPrintInfo* info = m_pInfo;
    m_bPrinting = FALSE;
    m_pInfo = &m_screenInfo;
    m_pWidthsDC = nullptr;
    ResetPass();
    DrawPage(dc, 1, draw);
    m_bPrinting = printing;
    m_pInfo = info;
    m_nLaidOutPage = 0;
    m_pWidthsDC = nullptr;
}

int CMonsterSheet::LayOutScreen(CDC* metricsDC) {
    int height = kScreenHeight;
    if (m_pMon && metricsDC) {
        ScreenPass(metricsDC, false);
        // The frame's bottom lies a line below the last section; one more
        // line of paper below it.
        height = std::max(kScreenHeight, -(m_yCur - 2 * LineHeight()));
    }
    m_screenInfo.m_rectDraw.SetRect(0, 0, kScreenWidth, -height);
    return height;
}

void CMonsterSheet::OnPrepareDC(CPrintInfo* info) {
    if (info)
        info->m_bContinuePrinting = m_bMorePages;
}

void CMonsterSheet::OnBeginPrinting() {
    m_bPrinting = TRUE;
    m_pWidthsDC = nullptr;
    ResetPass();
    m_bMorePages = TRUE;
}

void CMonsterSheet::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pInfo = info;
    OnDraw(dc);
}

void CMonsterSheet::OnEndPrinting() {
    m_bPrinting = FALSE;
    m_pInfo = &m_screenInfo;
}

void CMonsterSheet::OnDraw(CDC* dc) {
    if (!m_pMon || !dc)
        return;
    if (!m_bPrinting || !dc->IsPrinting()) {
        ScreenPass(dc, true);
        return;
    }
    const UINT page = std::max(1u, m_pInfo->m_nCurPage);
    if (m_nLaidOutPage + 1 != page) {
        ResetPass();
        for (UINT earlier = 1; earlier < page; ++earlier)
            DrawPage(dc, earlier, false);
    }
    DrawPage(dc, page, true);
}

void CMonsterSheet::DrawPage(CDC* dc, UINT page, bool draw) {
    m_pDC = draw ? dc : nullptr;
    m_pMetricsDC = dc;
    m_nLineHeight = 0;
    m_bLineHeightKnown = true;
    m_yCur = 0;
    m_strScratch.Empty();
    m_nPage = page;
    m_nPageSections = 0;
    SetColumns(1.0, 3.5, 4.5, 7.0, 7.0, 7.0, 7.0, 7.0);
    SelectSheetFont(m_fontTitle);
    m_yCur -= LineHeight();
    const bool startsSheet = m_nPlaced == 0 || (m_pInfo->m_bPreview && m_aSectionPage[1] == page);
    const CString title = startsSheet ? "Monster Sheet" : "Monster Sheet Continued";
    const CRect& rect = m_pInfo->m_rectDraw;
    const int x = rect.left + (rect.Width() - dc->GetTextExtent(title).cx) / 2;
    TextAt(x, m_yCur, title);
    m_yCur -= 2 * LineHeight();
    const int boxTop = m_yCur;
    SelectSheetFont(m_fontNormal);
    BOOL placed = TRUE;
    for (int n = 1; n <= kSectionCount && placed; ++n)
        placed = PlaceSection(kSectionOrder[n - 1], n);
    if (m_pDC) {
        const int h = LineHeight();
        const int left = m_xCol[0] - 432, right = m_xCol[7] + 576;
        m_pDC->MoveTo(left, boxTop + h);
        m_pDC->LineTo(right, boxTop + h);
        m_pDC->LineTo(right, m_yCur - h);
        m_pDC->LineTo(left, m_yCur - h);
        m_pDC->LineTo(left, boxTop + h);
    }
    if (m_bPrinting && !m_pInfo->m_bPreview)
        m_bMorePages = !placed;
    m_nLaidOutPage = page;
    m_pDC = nullptr;
}

BOOL CMonsterSheet::PlaceSection(int id, int n) {
    const bool preview = m_pInfo->m_bPreview;
    if (!(preview && m_aSectionPage[n] == m_nPage) && m_nPlaced >= n)
        return TRUE; // on an earlier page
    // A split section goes on where the earlier pages left it.
    const int shown = m_nSplitSection == n ? m_nSplitShown : 0;
    const int top = m_yCur;
    CDC* const drawing = m_pDC;
    // The screen's one page takes every section: drawn there, a section is
    // walked once, by its drawing.
    const bool measured = m_bPrinting || !drawing;
    int end = top + shown;
    int limit = 0;
    if (measured) {
        m_pDC = nullptr;
        m_yCur = top + shown;
        DrawSection(id);
        end = m_yCur;
        limit = m_pInfo->m_rectDraw.bottom + 3 * LineHeight();
        m_pDC = drawing;
    }
    m_yCur = top + shown;
    if (m_bPrinting && end <= limit) {
        if (m_nPageSections > 0) {
            m_yCur = top;
            return FALSE; // the page is full
        }
        // Taller than an empty page: the lines that fit are drawn here and
        // the rest on the following pages.
        const int fit = std::max(1, (top - limit - 1) / std::max(1, LineHeight()));
        m_bClip = true;
        m_nClipTop = top;
        m_nClipBottom = top - fit * LineHeight();
        DrawSection(id);
        m_bClip = false;
        m_nSplitSection = n;
        m_nSplitShown = shown + fit * LineHeight();
        if (preview && m_aSectionPage[n] == 0)
            m_aSectionPage[n] = m_nPage;
        m_yCur = m_nClipBottom;
        return FALSE;
    }
    // Lines shown on earlier pages are not drawn again.
    m_bClip = shown > 0;
    m_nClipTop = top;
    m_nClipBottom = INT_MIN;
    if (drawing)
        DrawSection(id);
    else
        m_yCur = end; // laid out only: the measuring pass above went as far
    m_bClip = false;
    m_nSplitSection = 0;
    m_nSplitShown = 0;
    ++m_nPageSections;
    if (id == kLastSectionId && m_bPrinting)
        m_pInfo->SetMaxPage(m_nPage);
    if (!preview) {
        ++m_nPlaced;
    } else if (m_aSectionPage[n] != m_nPage) {
        ++m_nPlaced;
        m_aSectionPage[n] = m_nPage;
    }
    return TRUE;
}
