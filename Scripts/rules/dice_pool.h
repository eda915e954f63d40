#pragma once
// The dice roller's rules, free of widgets: throwing a pool with its re-rolls of sixes, the
// bounds that keep a typed pool of two thousand million dice from hanging the phone, and the
// cell size a grid of dice takes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/random_source.h"

namespace dice {

// A pool above this is refused like a pool text that is not a whole number: no panel, no roll.
// A million dice take a few milliseconds to throw; a thousand times more would freeze the
// screen for seconds, and no table ever rolls that many.
inline constexpr int kMaxPool = 1'000'000;

// Each grid draws at most this many die images per roll (the first ones, in throw order);
// every die is still counted in the labels. Four hundred faces already shrink to a few pixels
// on a phone, and a widget per die of a million-die pool would exhaust memory.
inline constexpr int kMaxImagesPerGrid = 400;

// Sides of every die the roller throws; a die showing 5 or 6 is a hit, 1 counts as a glitch.
inline constexpr int kSides = 6;

enum class RollKind { Plain, SingleReroll, ChainedReroll };

// 0 plain, 1 single re-roll of sixes, any other value chained re-roll of sixes.
RollKind rollKindOf(int tipo);

struct Roll {
    // 64 bits: a chained roll of kMaxPool dice adds an unbounded number of re-rolls, and
    // counting must never overflow, however unlikely the chain.
    std::int64_t hits = 0;
    std::int64_t ones = 0;
    std::int64_t rerolls = 0;
    // The faces whose images are drawn: at most kMaxImagesPerGrid of each throw.
    std::vector<int> firstFaces;
    std::vector<int> rerollFaces;
};

// Throws `pool` dice (none when it is 0 or less) and the re-rolls the kind grants. The caller
// keeps the pool within kMaxPool.
Roll throwPool(ui::RandomSource& random, RollKind kind, int pool);

// The pool a caller reads from a widget's text: a whole number no larger than kMaxPool.
std::optional<int> poolFromText(std::string_view text);

// The side of the square cells of a grid that is to hold n dice: 100 up to 40 dice, else 400
// divided by the number of rows of ten (the last row may be short), remainder dropped. Huge n
// gives 0, which the renderer reads as "fit the cells to the grid".
int cellSizeFor(int n);

// Why a pool text cannot be rolled, in words for the player: empty, not a whole number, or
// more dice than the roller throws.
std::string poolRefusal(const std::string& text);

} // namespace dice
