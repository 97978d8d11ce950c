/*
 * Stands in for a real page: it loads the pictures once, lends them to its buttons through the two
 * parent interfaces and frees them when it is destroyed. The handles it gives out are therefore
 * borrowed, and the buttons must neither free them nor use them after the page is gone. The group
 * table and the untouched flag are handed out by reference, so buttons and tests share and change
 * the same state.
 */
#pragma once
// A parent window that holds the glyphs, radio faces, palette and group table
// that digit displays and radio picture buttons draw from, as the wizard
// pages and picture dialogs do, and that notes the right clicks it receives.

#include "platform/ui/digit_button.h"
#include "platform/ui/picture_buttons.h"
#include "platform/ui/picture_resources.h"

#include <map>
#include <vector>

class TestPage : public CWnd, public IDigitParent, public IRadioButtonParent {
public:
    TestPage() {
        // Counts on the ten digit resources of each size having consecutive numbers. Small digits
        // are kept under 0 to 9, large ones from kGlyphLargeZero on.
        for (int d = 0; d < 10; ++d) {
            m_glyphs[d] = m_painter.LoadDIBResource(vyx::kSmallDigit0 + static_cast<UINT>(d));
            m_glyphs[kGlyphLargeZero + d] =
                m_painter.LoadDIBResource(vyx::kLargeDigit0 + static_cast<UINT>(d));
        }
        m_glyphs[kGlyphMinus] = m_painter.LoadDIBResource(vyx::kMinusGlyph);
        m_glyphs[kGlyphBlank] = m_painter.LoadDIBResource(vyx::kBlankTile);
        m_glyphs[kGlyphSlash] = m_painter.LoadDIBResource(vyx::kSlashGlyph);
        m_glyphs[kGlyphPercent] = m_painter.LoadDIBResource(vyx::kPercentGlyph);
        m_glyphs[kGlyphPoint] = m_painter.LoadDIBResource(vyx::kDecimalPointGlyph);
        m_faces[0] = m_painter.LoadDIBResource(vyx::kRadioLargeLit);
        m_faces[1] = m_painter.LoadDIBResource(vyx::kRadioLargeDark);
        m_faces[2] = m_painter.LoadDIBResource(vyx::kRadioSmallLit);
        m_faces[3] = m_painter.LoadDIBResource(vyx::kRadioSmallDark);
        // Needed only to build the palette, so it is freed at once and not kept with the glyphs.
        HDIB sample = m_painter.LoadDIBResource(vyx::kGlyphPaletteSample);
        m_painter.CreateDIBPalette(sample, &m_palette, FALSE);
        GlobalFree(sample);
        // Four groups, numbered 0 to 3, each without a button at first.
        m_groups.assign(4, nullptr);
    }
    ~TestPage() override {
        for (auto& [glyph, dib] : m_glyphs)
            FreeDibHandle(&dib);
        for (HDIB& face : m_faces)
            FreeDibHandle(&face);
    }
    int DigitParentKind() const override { return 1; }
    HDIB GetDigitGlyph(int glyph) override {
        // Uses find because operator[] would add an empty entry for an unknown glyph; such a glyph
        // gives null.
        auto it = m_glyphs.find(glyph);
        return it == m_glyphs.end() ? nullptr : it->second;
    }
    CPalette* GetDigitPalette() override { return &m_palette; }
    CPalette* GetGlyphPalette() override { return &m_palette; }
    CDibPainter& GetBackgroundPainter() override { return m_painter; }
    HDIB GetRadioFace(bool small, bool selected) override {
        return m_faces[(small ? 2 : 0) + (selected ? 1 : 0)];
    }
    // The reference lets a caller replace the group's entry. A group outside 0 to 3 throws from
    // at(), a negative one too, since the cast makes it huge.
    CRadioDibButton*& RadioGroupEntry(int group) override {
        return m_groups.at(static_cast<std::size_t>(group));
    }
    int& RadioUntouchedFlag() override { return m_untouched; }
    // Keeps the points in the order of the clicks and does not pass them on to the base class.
    void OnRButtonDown(UINT, CPoint point) override { rightClicks.push_back(point); }

    std::vector<CPoint> rightClicks;
    int m_untouched = 1;

private:
    CDibPainter m_painter;
    CPalette m_palette;
    std::map<int, HDIB> m_glyphs;
    HDIB m_faces[4] = {};
    std::vector<CRadioDibButton*> m_groups;
};
