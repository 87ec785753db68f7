#include "app/resources/icon_artwork.h"

#include <array>

namespace app {

namespace {

// Each pixel is sampled 4 x 4 times. The design's coordinates are in eighths of a design pixel,
// so that every sample point (at odd eighths) is an integer. To draw at another side without
// rounding, both sides of every comparison are scaled: sample points by the design's side,
// design coordinates by the side drawn.
constexpr int samplesPerSide = 4;
constexpr int unit = 8;

struct Colour {
    int red, green, blue;
};

[[nodiscard]] constexpr std::int64_t square(std::int64_t value) {
    return value * value;
}

// A point at a sample, in eighths of a drawn pixel times the design's side.
struct Point {
    std::int64_t x, y;
};

// The rounded square from 1 to 49 with corners of radius 9.
[[nodiscard]] bool insideBadge(Point point, std::int64_t scale) {
    const std::int64_t low = 1 * unit * scale, high = 49 * unit * scale, radius = 9 * unit * scale;
    if (point.x < low || point.x > high || point.y < low || point.y > high) {
        return false;
    }
    const std::int64_t cornerX =
        point.x < low + radius ? low + radius : (point.x > high - radius ? high - radius : point.x);
    const std::int64_t cornerY =
        point.y < low + radius ? low + radius : (point.y > high - radius ? high - radius : point.y);
    return square(point.x - cornerX) + square(point.y - cornerY) <= square(radius);
}

// A mark of Morse code: a capsule from `left` to `right` (equal for a dot) on the line `middle`,
// in whole design pixels, with a round end of radius 4.5 pixels.
struct Mark {
    int left, right, middle;
};

constexpr std::array<Mark, 4> marks{{
    {14, 14, 18},  // dot
    {24, 37, 18},  // dash
    {13, 26, 32},  // dash
    {36, 36, 32},  // dot
}};

[[nodiscard]] bool insideMark(Point point, std::int64_t scale) {
    const std::int64_t radius = 9 * unit / 2 * scale;
    for (const Mark& mark : marks) {
        const std::int64_t left = mark.left * unit * scale, right = mark.right * unit * scale;
        const std::int64_t nearestX = point.x < left ? left : (point.x > right ? right : point.x);
        if (square(point.x - nearestX) + square(point.y - mark.middle * unit * scale) <=
            square(radius)) {
            return true;
        }
    }
    return false;
}

// Lighter blue at the top, darker at the bottom.
[[nodiscard]] Colour badgeColour(std::int64_t y, std::int64_t scale) {
    const Colour top{0x2F, 0x74, 0xC0}, bottom{0x16, 0x3C, 0x70};
    const std::int64_t span = iconDesignSide * unit * scale;
    const auto blend = [&](int from, int to) {
        return static_cast<int>(from + (to - from) * y / span);
    };
    return {blend(top.red, bottom.red), blend(top.green, bottom.green),
            blend(top.blue, bottom.blue)};
}

[[nodiscard]] IconPixel drawPixel(int column, int row, int side) {
    int covered = 0, red = 0, green = 0, blue = 0;
    for (int sy = 0; sy < samplesPerSide; ++sy) {
        for (int sx = 0; sx < samplesPerSide; ++sx) {
            const Point point{std::int64_t{column * unit + sx * 2 + 1} * iconDesignSide,
                              std::int64_t{row * unit + sy * 2 + 1} * iconDesignSide};
            if (!insideBadge(point, side)) {
                continue;
            }
            const Colour colour =
                insideMark(point, side) ? Colour{0xFF, 0xFF, 0xFF} : badgeColour(point.y, side);
            ++covered;
            red += colour.red;
            green += colour.green;
            blue += colour.blue;
        }
    }
    if (covered == 0) {
        return {0, 0, 0, 0};
    }
    constexpr int samples = samplesPerSide * samplesPerSide;
    return {static_cast<std::uint8_t>(red / covered), static_cast<std::uint8_t>(green / covered),
            static_cast<std::uint8_t>(blue / covered),
            static_cast<std::uint8_t>((covered * 255 + samples / 2) / samples)};
}

}  // namespace

std::vector<IconPixel> drawIcon(int side) {
    std::vector<IconPixel> pixels;
    if (side < 1) {
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            pixels.push_back(drawPixel(column, row, side));
        }
    }
    return pixels;
}

}  // namespace app
