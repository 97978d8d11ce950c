#pragma once
// The catalogue's items the inventory rules know by name: the three magic
// containers whose contents weigh nothing, the magic quiver, and the two
// containers whose capacity is fixed whatever their records say.

#include "platform/core/cstring.h"

#include <array>

namespace inventory_names {

inline constexpr std::array<const char*, 3> kMagicContainers = {
    "Bag of Holding", "Girdle of Many Pouches", "Haversack of the Wayfarer"};
inline constexpr const char* kMagicHaversack = "Haversack of the Wayfarer";
inline constexpr const char* kGirdle = "Girdle of Many Pouches";
inline constexpr const char* kMagicQuiver = "Quiver of Ehlvarra";
inline constexpr const char* kHealersBag = "Healer's bag";

inline constexpr int kMagicQuiverSlots = 84;
inline constexpr float kMagicQuiverCapacity = 50.0f;
inline constexpr float kGirdleCapacity = 640.0f;
inline constexpr float kHealersBagCapacity = 5.0f;

// Whether a text names one of the magic containers.
inline bool NamesMagicContainer(const CString& text) {
    for (const char* name : kMagicContainers)
        if (text.Find(name) >= 0)
            return true;
    return false;
}

} // namespace inventory_names
