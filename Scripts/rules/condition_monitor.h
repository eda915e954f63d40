#pragma once
// The condition monitors' rules, free of widgets: how many boxes a value opens, the colours of a
// box's three states, and the wound penalty a counter of marked boxes gives.

#include <cstdint>

#include "ui/colour.h"

namespace monitors {

// Boxes laid out in each monitor group. A size value of 20 opens all of them; a larger value
// opens no more than there are.
inline constexpr int kBoxes = 18;

inline constexpr ui::Colour kUnmarked{0, 1, 0, 1};
inline constexpr ui::Colour kMarked{1, 0, 0, 1};
inline constexpr ui::Colour kBeyondSize{0.5, 0.5, 0.5, 1};

// 8, plus half of v truncated toward zero, plus 1 when v is odd: v = 1 or 2 gives 9, 6 gives 11.
// Never overflows: half of any 32-bit value plus 9 fits.
std::int32_t size(std::int32_t v);

// The size value a table entry gives: the double truncated toward zero, held to the 32-bit
// range (NaN reads as 0), so that any number a file holds sizes a monitor without undefined
// behaviour.
std::int32_t wholeValue(double v);

// Dice taken off a quick roll by a monitor whose counter is `counter`: one for every full three
// marked boxes, the quotient truncated toward zero (0..6 give 0, 0, 0, 1, 1, 1, 2; -3 gives -1).
inline std::int32_t woundPenalty(std::int32_t counter) {
    return counter / 3;
}

} // namespace monitors
