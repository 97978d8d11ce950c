#pragma once
// The races and the 68 race and class combinations a new character may take,
// with their minimum scores, racial limits and adjustments, class pictures
// and help topics. The method pages, the name page, the tests and the sample
// data generator all read these one tables. Every look-up clamps its index
// to its table, so a stray index reads the nearest row instead of memory
// beyond it.

#include <array>

namespace chargen {

// Abilities, always in this order.
enum Ability { kStrength, kDexterity, kConstitution, kIntelligence, kWisdom, kCharisma };
inline constexpr int kAbilityCount = 6;
using Scores = std::array<int, kAbilityCount>;

inline constexpr int kRaceCount = 6;
inline constexpr int kCombinationCount = 68;
inline constexpr int kClassCount = 16;
inline constexpr int kPictureCount = 37;
// Combination k's button on both combination pages.
inline constexpr int kFirstCombinationButton = 3224;

enum Race { kHuman, kHalfElf, kGnome, kHalfling, kElf, kDwarf };
enum ClassCode {
    kFighter,
    kPaladin,
    kRanger,
    kCleric,
    kDruid,
    kThief,
    kBard,
    kMage,
    kAbjurer,
    kConjurer,
    kDiviner,
    kEnchanter,
    kIllusionist,
    kInvoker,
    kNecromancer,
    kTransmuter
};

struct RaceRule {
    const char* name;
    Scores rolledMin; // the race's limits on rolled scores, both inclusive
    Scores rolledMax;
    Scores adjustment; // added to rolled scores, without clamping
    int helpTopic;     // the race's header on the combination pages
};

struct Combination {
    int race;
    const char* classText;
    int classCount;
    std::array<int, 3> classes; // codes beyond the class count are 0
    bool warrior;               // holds Fighter, Paladin or Ranger: may keep exceptional Strength
    Scores adjustedMin;         // method 1 to 6: compared with racially adjusted scores
    Scores rolledMin;           // method 7: compared with scores before adjustment
    int picture;                // class picture index (6 to 36)
    int helpTopic;
};

const RaceRule& RaceAt(int race);
const Combination& CombinationAt(int index);
const char* ClassName(int code);

// The race a rolled set of scores allows: every score within the race's limits.
bool RaceAllowed(int race, const Scores& rolled);
// The rolled scores plus the race's adjustment; six zeros when the race is not allowed.
Scores AdjustedScores(int race, const Scores& rolled);
// Whether the rolled scores allow combination `index` (its race allowed and
// every adjusted score at least the combination's adjusted-score minimum).
bool CombinationAllowed(int index, const Scores& rolled);

// The help topics that both combination pages open as a full help window
// rather than a pop-up.
inline constexpr int kFullWindowTopics[] = {1073, 1075, 1077, 1090, 1118, 1119, 1120,
                                            1123, 1129, 1130, 1131, 1132, 1137, 1257,
                                            1260, 1263, 1264, 1265, 1266, 1267};

// Pictures 0 to 5 are the races, 6 to 36 the class pictures of the combinations.
// Each has a numbered bitmap resource of the program (551 to 587).
int PictureResource(int picture);
const char* PictureName(int picture);

} // namespace chargen
