#include "Scripts/rules/dice_pool.h"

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

} // namespace dice
