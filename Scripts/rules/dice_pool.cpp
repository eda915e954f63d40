#include "Scripts/rules/dice_pool.h"

#include <string_view>

#include "text/numbers.h"

namespace dice {

namespace {

struct Counts {
    std::int64_t hits = 0;
    std::int64_t ones = 0;
};

// Draws one die, counts it and keeps its face while the grid still has room for an image.
int drawDie(ui::RandomSource& random, Counts& counts, std::vector<int>& faces) {
    const int face = random.uniform(1, kSides);
    if (face >= 5) ++counts.hits;
    if (face == 1) ++counts.ones;
    if (faces.size() < static_cast<std::size_t>(kMaxImagesPerGrid)) faces.push_back(face);
    return face;
}

} // namespace

RollKind rollKindOf(int tipo) {
    if (tipo == 0) return RollKind::Plain;
    if (tipo == 1) return RollKind::SingleReroll;
    return RollKind::ChainedReroll;
}

Roll throwPool(ui::RandomSource& random, RollKind kind, int pool) {
    Roll roll;
    Counts counts;
    std::int64_t pending = 0;
    for (int i = 0; i < pool; ++i)
        if (drawDie(random, counts, roll.firstFaces) == kSides) ++pending;
    if (kind == RollKind::Plain) pending = 0;
    while (pending > 0) {
        --pending;
        ++roll.rerolls;
        if (drawDie(random, counts, roll.rerollFaces) == kSides && kind == RollKind::ChainedReroll)
            ++pending;
    }
    roll.hits = counts.hits;
    roll.ones = counts.ones;
    return roll;
}

std::optional<int> poolFromText(std::string_view text) {
    const auto pool = plaintext::parseWholeNumber(text);
    if (!pool || *pool > kMaxPool) return std::nullopt;
    return *pool;
}

int cellSizeFor(int n) {
    if (n <= 40) return 100;
    // Rows of ten, rounded up without n + 9, which would overflow for n near INT_MAX.
    const int rows = n / 10 + (n % 10 != 0 ? 1 : 0);
    return 400 / rows;
}

std::string poolRefusal(const std::string& text) {
    // Digits alone, however many, are a count of dice too large to throw; anything else is no
    // whole number.
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first != std::string::npos) {
        std::string_view digits = std::string_view(text).substr(first, last - first + 1);
        if (digits.front() == '+') digits.remove_prefix(1);
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
            return "more than " + std::to_string(dice::kMaxPool) + " dice";
    }
    if (text.empty()) return "the dice pool is empty";
    return "the dice pool \"" + text + "\" is not a whole number";
}

} // namespace dice
