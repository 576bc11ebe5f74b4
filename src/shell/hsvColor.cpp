#include "shell/hsvColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app::hsvColor {

using engine::Color;

namespace {

// Seven stops at equal distances from the top of the bar to its bottom.
const std::array<Color, 7> kStops = {{
    {1, 0, 0, 1},  // red
    {1, 0, 1, 1},  // magenta
    {0, 0, 1, 1},  // blue
    {0, 1, 1, 1},  // cyan
    {0, 1, 0, 1},  // green
    {1, 1, 0, 1},  // yellow
    {1, 0, 0, 1},  // red
}};

// A normalised channel this close to 1 counts as 1.
bool isOne(double channel) {
    return std::abs(channel - 1) < 0.001;
}

}  // namespace

Color hueAt(double t) {
    const double six = 6 * std::clamp(t, 0.0, 1.0);
    const int k = static_cast<int>(std::floor(six));
    if (k >= 6) return kStops[6];
    const double f = six - k;
    const Color& a = kStops[static_cast<size_t>(k)];
    const Color& b = kStops[static_cast<size_t>(k) + 1];
    return {(1 - f) * a.r + f * b.r, (1 - f) * a.g + f * b.g, (1 - f) * a.b + f * b.b, 1};
}

Placement placementOf(const Color& colour) {
    const std::array<double, 3> c = {colour.r, colour.g, colour.b};
    if (c[0] == c[1] && c[1] == c[2]) return {0, 0, c[0]};
    // Ties go to the first channel in the order r, g, b.
    size_t most = 0, least = 0;
    for (size_t i = 1; i < 3; ++i) {
        if (c[i] > c[most]) most = i;
        if (c[i] < c[least]) least = i;
    }
    const size_t middle = 3 - most - least;
    std::array<double, 3> n{};
    n[most] = 1;
    n[middle] = (c[middle] - c[least]) / (c[most] - c[least]);

    double t;
    if (isOne(n[0])) {
        t = n[1] > 0 ? (5 + (1 - n[1])) / 6 : n[2] / 6;
    } else if (isOne(n[1])) {
        t = n[2] > 0 ? (3 + (1 - n[2])) / 6 : (4 + n[0]) / 6;
    } else {
        t = n[0] > 0 ? (1 + (1 - n[0])) / 6 : (2 + n[1]) / 6;
    }
    return {t, (c[most] - c[least]) / c[most], c[most]};
}

Color squareColor(double s, double v, const Color& hue) {
    auto channel = [s, v](double h) { return v * (1 - s) + v * s * h; };
    return {channel(hue.r), channel(hue.g), channel(hue.b), 1};
}

}  // namespace app::hsvColor
