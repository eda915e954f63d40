#pragma once
// Colours as red, green, blue and alpha in the range 0 to 1.

namespace ui {

struct Colour {
    double r = 1, g = 1, b = 1, a = 1;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};

// The toolkit's colour equality: the squared distance of the four components is below 1e-10.
inline bool sameColour(const Colour& x, const Colour& y) {
    const double dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

} // namespace ui
