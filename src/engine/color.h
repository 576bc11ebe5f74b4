#pragma once

#include <vector>

namespace engine {

// Channels from 0 to 1.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    static Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static Color rgb255(double r, double g, double b, double a = 1) {
        return {r / 255.0, g / 255.0, b / 255.0, a};
    }
    bool operator==(const Color&) const = default;
};

// A linear gradient across an object's box: `from` at its top edge (or its
// left edge), `to` at the opposite one, and any `between` at equal steps in
// between, in order. One shape through several colours has no seams where
// separate shapes, each antialiased at its own edge, would let the
// background show at their joins.
struct Gradient {
    enum class Direction { Down, Right };
    Color from, to;
    Direction direction = Direction::Down;
    std::vector<Color> between;
    bool operator==(const Gradient&) const = default;
};

}  // namespace engine
