#pragma once
// CMonsterSheet: a monster record laid out as a "Monster Sheet": a title,
// up to 26 sections in a fixed order and a frame box, in twips with y going
// up (the page top is 0, lines go to negative y). The sheet needs no
// window: the view hands it the device of each pass (screen, printer,
// preview) and the pass's page description, and it draws there.
//
// A section is measured first (nothing drawn) and placed only when it ends
// more than three lines above the page bottom; else the page ends there.
// Measuring and drawing walk the same words with the same text extents on
// the pass's device, so what was measured is what is drawn. A section too
// tall for an empty page is drawn there as far as it fits and goes on at
// the top of the following pages.
//
// The screen is one page as tall as the whole sheet (LayOutScreen); print
// and preview are paginated. Page k of a job is always laid out as page k:
// a page drawn out of turn (a preview going back, a range that starts after
// page 1) first lays out the pages before it without drawing.

#include "monsters/mon_record.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"
#include "platform/ui/print.h"

#include <map>
#include <string>
#include <utility>

class CMonsterSheet {
public:
    // The sheet's sections, in the order they are placed.
    static constexpr int kSectionCount = 26;
    static const int kSectionOrder[kSectionCount];
    static constexpr int kLastSectionId = 127;
    // The smallest screen page: 8 by 21.1 inches.
    static constexpr int kScreenWidth = 11520;
    static constexpr int kScreenHeight = 30384;

    CMonsterSheet();
    CMonsterSheet(const CMonsterSheet&) = delete;
    CMonsterSheet& operator=(const CMonsterSheet&) = delete;

    void SetMonster(const CMon* mon) { m_pMon = mon; }
    const CMon* GetMonster() const { return m_pMon; }

    // The screen page. LayOutScreen measures the whole sheet on `metricsDC`
    // (twips set) and makes the screen page as tall as it, never less than
    // kScreenHeight; it answers that height in twips.
    CPrintInfo& ScreenInfo() { return m_screenInfo; }
    int LayOutScreen(CDC* metricsDC);
    int ScreenHeight() const { return -m_screenInfo.m_rectDraw.bottom; }

    // The view's print overrides hand over to these.
    void OnPrepareDC(CPrintInfo* info);
    void OnBeginPrinting();
    void OnPrint(CDC* dc, CPrintInfo* info);
    void OnEndPrinting();
    // One page of the current pass on `dc`: the screen's, or the page of
    // the print information given to OnPrint.
    void OnDraw(CDC* dc);

    BOOL IsPrinting() const { return m_bPrinting; }
    BOOL HasMorePages() const { return m_bMorePages; }
    // The page on which the n-th section (1 to 26) was placed in a preview.
    UINT SectionPage(int n) const { return m_aSectionPage[n]; }

    // The texts of the climate and terrain flags 0 to 129 and of the special
    // attack and defense flags, as the sheet prints them.
    static constexpr int kNamedTerrainCount = 130;
    static CString TerrainName(int flag);
    static const char* const kSpecialAttackTexts[CMon::kSpecialAttackCount];
    static const char* const kSpecialDefenseTexts[CMon::kSpecialDefenseCount];
    // A copy of `text` with every byte 0xFF made a carriage return and the
    // byte after it (when there is one) a line feed; the length is kept.
    static CString ConvertLineBreaks(const CString& text);
    // The movement section's text: each rate present, two blanks after each.
    static CString MovementText(const CMon& mon);

private:
    // Drawing operations; each draws at m_yCur unless given a y and none
    // changes the font. While a section is measured (m_pDC null) nothing is
    // drawn but the line moves all the same.
    void TextAt(int x, int y, const CString& text);
    void TextHere(int x, const CString& text);
    void TwoTexts(int x1, const CString& text1, int x2, const CString& text2);
    void LabelLong(int x1, const CString& label, int x2, long value);
    void LinesDown(int n);
    void SetColumns(double c0, double c1, double c2, double c3, double c4, double c5, double c6,
                    double c7);
    void SelectSheetFont(CFont& font);
    int LineHeight();
    // A block of lines (vyx::BreakLines) between the two x, then one line down.
    void WrapText(const CString& text, int xLeft, int xRight);
    // The lines of `text` between the two edges, as it stands (no stored
    // line breaks turned into breaks).
    void WrapLines(const CString& text, int xLeft, int xRight);
    // The width of a word (with its blank) in the selected font, measured
    // once a pass: a line's width is the sum of its words'.
    int WordWidth(const CString& word);
    // The width of `line` from character `from` on, as the sum of its words'.
    int LineWidth(const CString& line, int from);

    void ResetPass();
    // The screen's one page, on `dc`; drawn when `draw`.
    void ScreenPass(CDC* dc, bool draw);
    // Lays out page `page` of the current pass; draws it when `draw`.
    void DrawPage(CDC* dc, UINT page, bool draw);
    BOOL PlaceSection(int id, int n);
    void DrawSection(int id);

    // The sections (monster_sheet_sections.cpp).
    void DrawName();
    void DrawClimateTerrain();
    void DrawFrequency();
    void DrawOrganization();
    void DrawActivityCycle();
    void DrawDiet();
    void DrawIntelligence();
    void DrawTreasure();
    void DrawAlignment();
    void DrawNoAppearing();
    void DrawArmorClass();
    void DrawMovement();
    void DrawHitDice();
    void DrawThac0();
    void DrawAttackCount();
    void DrawDamageAttack();
    void DrawSpecialAttacks();
    void DrawSpecialDefenses();
    void DrawMagicResistance();
    void DrawSize();
    void DrawMorale();
    void DrawXP();
    void DrawAppearance();
    void DrawHabitat();
    void DrawEcology();
    void DrawVariants();
    // The columns every section but the name uses, and its bold font.
    void StartSection();
    void LabelAndValue(const char* label, const CString& value);
    // A multi-line text of the record under its label: its stored line
    // breaks (0xFF and one byte) are breaks.
    void WrappedUnder(const char* label, const CString& text);
    // A text the sheet puts together (movement, terrains, flag names) under
    // its label, as it stands: a typed "ÿ" in it is a letter.
    void LinesUnder(const char* label, const CString& text);

    const CMon* m_pMon = nullptr;
    BOOL m_bPrinting = FALSE;
    CPrintInfo m_screenInfo;
    CPrintInfo* m_pInfo = &m_screenInfo;
    CFont m_fontTitle;
    CFont m_fontNormal;
    CFont m_fontBold;
    CFont m_fontName;
    TEXTMETRIC m_tm;
    // The selected font's line height, measured when first needed
    // (LineHeight): a font selected and replaced before any line is moved
    // never has its face loaded.
    int m_nLineHeight = 0;
    bool m_bLineHeightKnown = true;
    int m_xCol[8] = {};
    int m_yCur = 0;
    CString m_strScratch;
    CDC* m_pDC = nullptr;
    CDC* m_pMetricsDC = nullptr;
    int m_nPlaced = 0;
    UINT m_aSectionPage[100] = {};
    BOOL m_bMorePages = FALSE;

    // The page of the current pass being laid out, the last page laid out
    // (0: none), and the sections placed on this page so far.
    UINT m_nPage = 0;
    UINT m_nLaidOutPage = 0;
    int m_nPageSections = 0;
    // A section that did not fit an empty page: its place n and how far
    // (twips) its lines were shown on earlier pages.
    int m_nSplitSection = 0;
    int m_nSplitShown = 0;
    // While a part of a split section is drawn: only lines with y at or
    // below m_nClipTop and above m_nClipBottom are drawn.
    // Word widths by font and word, for the device they were measured on.
    std::map<std::pair<const CFont*, std::string>, int> m_wordWidths;
    const CDC* m_pWidthsDC = nullptr;
    const CFont* m_pSelectedFont = nullptr;
    bool m_bClip = false;
    int m_nClipTop = 0;
    int m_nClipBottom = 0;
};
