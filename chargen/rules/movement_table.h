#pragma once
// The movement rate a character keeps under the weight it carries: one table
// of weight thresholds per Strength row and one rate row per base movement
// rate, read by every shop and carrying page of both wizards.

namespace chargen {

class MovementTable {
public:
    static constexpr int kColumns = 12;

    // How a Strength outside 3 to 18 finds its row: the new-character
    // carrying page takes row 18/00 for 19 and above; the update pages take
    // the rows 19 to 25. Both take row 2 for 2 and below.
    enum class HighStrength { kExceptionalRow, kOwnRows };

    struct Result {
        int rate = 0;                    // 0 to the base rate
        const int* thresholds = nullptr; // the 12 thresholds of the row used
        const int* rates = nullptr;      // the 12 rates of the rate row used
    };

    // The modified movement rate: the rate of the leftmost column whose
    // threshold is greater than the weight, 0 when none is. Base 6 takes
    // the second rate row, any other base the first.
    static Result Lookup(float weight, int strength, int exceptional, int baseMove,
                         HighStrength high = HighStrength::kExceptionalRow);
};

// The weight as whole pounds (wholePart set) or hundredths, rounded to the
// hundredth: 12.345 gives 12 and 35, 12.996 gives 13 and 0.
int WeightSplit(float weight, int wholePart);

} // namespace chargen
