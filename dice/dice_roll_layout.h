#pragma once
// Where the dice roller's controls stand on its picture ("DiRoll.BMP",
// client pixels): one row per die type (d3 to d100), columns for the number
// of dice, the tick, plus, minus and the total; the total of all below. The
// picture is drawn to these positions.

namespace diceroll {

inline constexpr int kRowCount = 8;
inline constexpr int kFirstRowTop = 130;
inline constexpr int kRowStep = 36;
inline constexpr int kCountLeft = 40;
inline constexpr int kCheckLeft = 195;
inline constexpr int kPlusLeft = 330;
inline constexpr int kMinusLeft = 450;
inline constexpr int kTotalLeft = 640;
inline constexpr int kFieldWidth = 70;
inline constexpr int kFieldHeight = 22;
inline constexpr int kDigitWidth = 80;
inline constexpr int kDigitHeight = 20;
inline constexpr int kLargeGlyphWidth = 16;
inline constexpr int kGrandTotalLeft = 650;
inline constexpr int kGrandTotalTop = 443;
// The gems, placed at twice these positions.
inline constexpr int kCloseHalfX = 337;
inline constexpr int kCloseHalfY = 259;
inline constexpr int kRollHalfX = 49;
inline constexpr int kRollHalfY = 219;
inline constexpr int kNarratorX = 27;
inline constexpr int kNarratorY = 519;

constexpr int RowTop(int row) {
    return kFirstRowTop + kRowStep * row;
}

} // namespace diceroll
