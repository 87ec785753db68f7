#pragma once

// Where the window goes and how tall a one-line box must be: the two layout values that depend on
// the platform's screen and font.

#include <cstdint>
#include <string_view>

#include "app/window_definition.h"

namespace app {

// The outer top-left corner that centres a window of `outerSize` on the whole screen: half of
// each difference, the remainder dropped. Where the window is wider or taller than the screen,
// that side starts at the screen's edge (0) instead, so that the title bar and the window's left
// end stay on the screen, where the user can reach them to move the window.
[[nodiscard]] Point centredOnScreen(Size outerSize, Size screen) noexcept;

// The character that a one-line box's font is measured by: 吴 reaches the full height of the
// font's CJK glyphs, which a Latin letter does not. A backend reports the height of this text as
// its font lays it out, and nothing else of the font.
inline constexpr std::u16string_view boxHeightSample = u"\u5434";

// A one-line box less high than the height of boxHeightSample in its font plus the sunken edge
// above and below is raised to that sum; a box that is high enough keeps its height.
[[nodiscard]] std::int32_t oneLineBoxHeight(std::int32_t definedHeight, std::int32_t sampleHeight,
                                            std::int32_t edgeHeight) noexcept;

}  // namespace app
