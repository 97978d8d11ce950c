#pragma once
// CSheetLayout: the small set of layout operations every section of the
// character sheet is written with: text at a column of the current line,
// label-and-value pairs in two colours, word-wrapped blocks, line advances,
// dotted rules and the framed box with its title set into the top edge.
//
// Positions are twips of MM_TWIPS: x grows to the right, y upwards; the top
// of the printable area is y = 0 and lines run down into negative y.
// Sections are run twice: a measuring pass without output device, in which
// nothing is drawn but the current line moves as it would when printing, and
// the printing pass. Fonts are always selected into the attribute device, so
// line heights are the same in both passes.

#include "platform/core/cstring.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"

class CPrintInfo;

// The sheet's fonts and its rule pen, made once with the sheet. Heights
// are twips (negative: character height).
struct CSheetFonts {
    CSheetFonts();
    CFont heading;           // Times 12 bold
    CFont boxTitle;          // Times 11 bold
    CFont times10Bold;       // Times 10 bold
    CFont body;              // Times 10
    CFont underlined;        // Times 10 underlined
    CFont columnHeading;     // Times 10 bold underlined
    CFont times8;            // Times 8
    CFont superscript;       // Times 8 bold
    CFont arial12Bold;       // Arial 12 bold
    CFont arial11Bold;       // Arial 11 bold
    CFont arial10Bold;       // Arial 10 bold
    CFont pageNumber;        // Arial 10
    CFont arial10Underlined; // Arial 10 underlined
    CPen rulePen;            // dotted, width 1, black
};

class CSheetLayout {
public:
    // The colour slots of the sheet; plain is always black.
    enum ColorSlot { kTitle1, kTitle2, kPrompt, kValue, kBox, kPlain, kColorSlots };

    CSheetLayout() = default;
    virtual ~CSheetLayout() = default;
    CSheetLayout(const CSheetLayout&) = delete;
    CSheetLayout& operator=(const CSheetLayout&) = delete;

    // The text colour of the output device; returns the previous one (0
    // while measuring).
    COLORREF SetSheetTextColor(COLORREF color);
    COLORREF SheetColor(ColorSlot slot) const { return m_colors[slot]; }
    void SetSheetColor(ColorSlot slot, COLORREF color) { m_colors[slot] = color; }
    void TextHere(int x, const CString& text);
    void TextLine(int x, const CString& text);
    void TwoTexts(int x, const CString& label, const CString& value);
    // The same with the value broken into lines that end before `right`,
    // each under the one before; the current line stays where it was. The
    // number of lines the value took.
    int TwoTextsWithin(int x, const CString& label, const CString& value, int right);
    void LabelInt(int x, const CString& label, int n);
    void ValueInt(int x, int n);
    // Columns in inches from the paper's left edge: trunc(inches x 1440) - 360.
    void SetColumns(double c0, double c1, double c2, double c3, double c4, double c5, double c6,
                    double c7);
    void SelectSheetFont(CFont* font);
    void LinesDown(double k);
    void LinesDown(int n) { LinesDown(static_cast<double>(n)); }
    // A word-wrapped block in the value colour (vyx::BreakLines); the number
    // of lines. While measuring: an estimate of 80 twips per character, plus
    // one line.
    int WrapText(CString text, int left, int right);
    void DrawSectionBox(CString title, CFont* font);
    void DrawRowRule();
    // The right edge of the sheet's boxes and rules, by the current columns.
    int FrameRight() const { return m_nColumns[7] + 864; }
    // The offset that centres `value` under `heading` printed at the same x.
    int CenterUnder(CString heading, CString value) const;
    void DrawPageNumber(int page);

    // Layout state, valid during one print job.
    CDC* m_pOutputDC = nullptr;    // absent while measuring
    CDC* m_pAttributeDC = nullptr; // the job's device
    CPrintInfo* m_pInfo = nullptr;
    int m_nCurrentLine = 0;
    int m_nSectionTop = 0;
    int m_nSectionBottom = 0;
    int m_nLineHeight = 0;
    int m_nAveCharWidth = 0;
    int m_nColumns[8] = {};
    CString m_strWork;
    CSheetFonts m_fonts;

protected:
    // The bottom of the printable area (negative).
    int PageBottom() const;
    int TextWidth(const CString& text) const;
    // Whether `text` is at most `width` wide in the selected font.
    bool FitsWidth(const CString& text, int width) const;
    // A section placed although it is taller than the page draws nothing
    // below the page's bottom.
    bool m_bCutAtPageBottom = false;

private:
    COLORREF m_colors[kColorSlots] = {};
};
