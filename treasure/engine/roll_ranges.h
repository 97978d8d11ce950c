#pragma once
// The rule tables give ranges by their highest roll: 1-4, 5-8, ... is {4, 8, ...}.

#include <initializer_list>

// The number (counted from 1) of the first range whose highest roll holds `roll`.
inline int RangeOf(int roll, std::initializer_list<int> highestRolls) {
    int number = 1;
    for (int highest : highestRolls) {
        if (roll <= highest)
            return number;
        ++number;
    }
    return number;
}
