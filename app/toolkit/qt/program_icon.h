#pragma once

#include <QIcon>

namespace toolkit::qt {

// The program's picture, the same 50 x 50 artwork as the Windows program's icon.
[[nodiscard]] QIcon programIcon();

}  // namespace toolkit::qt
