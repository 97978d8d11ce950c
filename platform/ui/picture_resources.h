#pragma once
// The numbers of the program's bitmap and cursor resources that the layer
// supplies itself (pictures drawn by code in the shared palette).

#include "platform/ui/wintypes.h"

#include <QImage>

namespace vyx {

inline constexpr UINT kSizingBitmap = 438;   // 27 by 27
inline constexpr UINT kRadioLargeLit = 456;  // 24 by 24
inline constexpr UINT kRadioLargeDark = 457; // 24 by 24
inline constexpr UINT kSmallDigit0 = 458;    // 458..467, 10 by 10
inline constexpr UINT kGemUp = 489;          // 24 by 24
inline constexpr UINT kGemDown = 490;
inline constexpr UINT kGemAlternate = 491;
inline constexpr UINT kExitUp = 493; // 138 by 26
inline constexpr UINT kExitDown = 494;
inline constexpr UINT kExitAlternate = 495;
inline constexpr UINT kGemGlow = 506;            // 24 by 24, the dice roller's pressed look
inline constexpr UINT kBlankTile = 507;          // 30 by 30
inline constexpr UINT kLargeDigit0 = 541;        // 541..550, 16 by 16
inline constexpr UINT kSlashGlyph = 589;         // 10 by 10
inline constexpr UINT kPercentGlyph = 591;       // 16 by 16
inline constexpr UINT kMinusGlyph = 598;         // 16 by 16
inline constexpr UINT kNarratorFrame = 611;      // 75 by 94
inline constexpr UINT kDecimalPointGlyph = 626;  // 10 by 10
inline constexpr UINT kRadioSmallDark = 680;     // 14 by 14
inline constexpr UINT kRadioSmallLit = 681;      // 14 by 14
inline constexpr UINT kGlyphPaletteSample = 687; // 64 by 64
inline constexpr UINT kNumberCursorBase = 160;   // 161..178 show 1..18
inline constexpr UINT kNoDropCursor = 199;
inline constexpr UINT kProgramIcon = 128; // icon resource, 32 by 32

// The picture of a numbered cursor (32 by 32, hot spot at the top left); null when unknown.
QImage CursorResourceImage(UINT id);

// The picture of a numbered icon resource (32 by 32, transparent around
// it): a program's Qt resource ":/icons/<id>.png" when it has one, else the
// layer's own drawing; null when unknown. Static controls of the style
// SS_ICON show the icon their text names ("#128" or "128").
QImage IconResourceImage(UINT id);

// Makes `picture`, drawn on the key colour like a picture button's face,
// the icon of the program's windows, with the key colour transparent.
void SetProgramIcon(QImage picture);

} // namespace vyx
