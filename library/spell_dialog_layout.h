#pragma once
// Where the spell and spell-book dialogs place their controls, in pixels of
// their background pictures, and the size of each picture. The sample-data
// generator letters the pictures by the same places.

namespace spelllayout {

struct Box {
    int x, y, width, height;
};

// "SpellBk1.bmp": the spell books (690).
inline constexpr int kBooksWidth = 482, kBooksHeight = 262;
inline constexpr Box kBookList{11, 11, 359, 236};
inline constexpr Box kBookNew{384, 9, 27, 27};
inline constexpr Box kBookDelete{384, 37, 27, 27};
inline constexpr Box kBookSelect{384, 192, 27, 27};
inline constexpr Box kBookCancel{384, 223, 27, 27};

// "SpellBk2.bmp": a new spell book (691).
inline constexpr int kNewBookWidth = 300, kNewBookHeight = 166;
inline constexpr Box kNewBookOK{193, 10, 27, 27};
inline constexpr Box kNewBookCancel{193, 37, 27, 27};
inline constexpr Box kNewBookTitle{11, 29, 146, 23};
inline constexpr Box kNewBookKinds[3] = {{32, 83, 17, 16}, {32, 106, 17, 16}, {32, 128, 17, 16}};

// "SpellBk3.bmp": the custom spell lists (689 and 704).
inline constexpr int kSpellListWidth = 440, kSpellListHeight = 270;
inline constexpr Box kSpellList{11, 11, 318, 247};
inline constexpr Box kSpellNew{336, 9, 27, 27};
inline constexpr Box kSpellEdit{336, 41, 27, 27};
inline constexpr Box kSpellDelete{336, 72, 27, 27};
inline constexpr Box kSpellClose{336, 235, 27, 27};

// "SpellBk4.bmp": one custom spell (688 and 705).
inline constexpr int kSpellWidth = 520, kSpellHeight = 238;
inline constexpr Box kSpellOK{418, 11, 27, 27};
inline constexpr Box kSpellCancel{418, 38, 27, 27};
inline constexpr Box kSpellLevel{68, 29, 41, 23};
inline constexpr Box kSpellName{234, 29, 168, 23};
inline constexpr Box kSpellDescription{11, 88, 392, 137};

} // namespace spelllayout
