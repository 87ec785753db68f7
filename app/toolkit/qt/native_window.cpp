/*
 * Finds which control a widget is by searching the window's control slots in index order, the
 * index being the control's id.
 */
#include "app/toolkit/qt/native_window.h"

namespace toolkit::qt {

std::optional<app::ControlId> controlOfWidget(const Window& window,
                                              const QObject* widget) noexcept {
    if (widget == nullptr) {
        return std::nullopt;
    }
    // The first slot that holds the widget wins. An empty slot never equals the widget, because
    // null was answered above.
    for (std::size_t index = 0; index < app::controlCount; ++index) {
        if (window.controls[index] == widget) {
            return static_cast<app::ControlId>(index);
        }
    }
    return std::nullopt;
}

}  // namespace toolkit::qt
