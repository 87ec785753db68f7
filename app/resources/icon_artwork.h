#pragma once

// The program's icon, a dot and a dash over a dash and a dot on a blue rounded square, drawn at any
// size from one 50 x 50 design. Only integer arithmetic is used, so a size gives the same pixels
// on every machine, and at 50 x 50 exactly the pixels of the Windows icon.

#include <cstdint>
#include <vector>

namespace app {

// Straight (not premultiplied) alpha.
struct IconPixel {
    std::uint8_t red, green, blue, alpha;
};

inline constexpr int iconDesignSide = 50;

// The icon as `side` x `side` pixels, rows from top to bottom; empty for a side below 1.
[[nodiscard]] std::vector<IconPixel> drawIcon(int side);

}  // namespace app
