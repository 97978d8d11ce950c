#pragma once
// The animals the carrying pages know by name and what each may carry, in
// pounds. The first fourteen take the catalogue's capacity when it lists
// them; the others keep theirs. Every one carries whatever the catalogue
// says, except the yak, which carries only when the catalogue lists it as an
// animal with a capacity.

#include <array>

struct CAnimalLimit {
    const char* name;
    float limit;
    bool catalogueOverrides;
    bool carriesAlways;
};

inline constexpr std::array<CAnimalLimit, 25> kAnimalLimits = {{
    {"Camel", 660, true, true},
    {"Dog, Guard", 30, true, true},
    {"Dog, Hunting", 30, true, true},
    {"Dog, War", 30, true, true},
    {"Donkey, mule, or ass", 500, true, true},
    {"Elephant, Labor", 1000, true, true},
    {"Elephant, War", 1000, true, true},
    {"Horse, Draft", 520, true, true},
    {"Horse, Heavy war", 520, true, true},
    {"Horse, Light war", 340, true, true},
    {"Horse, Medium war", 440, true, true},
    {"Horse, Riding", 360, true, true},
    {"Ox", 440, true, true},
    {"Yak", 440, true, false},
    {"Boar", 10, false, true},
    {"Bull", 150, false, true},
    {"Calf", 50, false, true},
    {"Cat", 1, false, true},
    {"Cow", 75, false, true},
    {"Goat", 10, false, true},
    {"Pig", 300, false, true},
    {"Pony", 50, false, true},
    {"Ram", 50, false, true},
    {"Sheep", 10, false, true},
    {"Hunting cat (jaguar, etc)", 10, false, true},
}};
