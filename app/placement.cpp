#include "app/placement.h"

#include <algorithm>

namespace app {

Point centredOnScreen(Size outerSize, Size screen) noexcept {
    // A corner above or left of the screen would hide the title bar or the system menu's icon,
    // and with them every way of moving the window.
    return {std::max(0, (screen.width - outerSize.width) / 2),
            std::max(0, (screen.height - outerSize.height) / 2)};
}

std::int32_t oneLineBoxHeight(std::int32_t definedHeight, std::int32_t sampleHeight,
                              std::int32_t edgeHeight) noexcept {
    return std::max(definedHeight, sampleHeight + 2 * edgeHeight);
}

}  // namespace app
