#pragma once

// What the Qt backend keeps of the main window.

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <array>
#include <optional>

#include "app/focus_rule.h"
#include "app/toolkit/toolkit.h"
#include "app/window_definition.h"

namespace toolkit {

struct Window {
    explicit Window(const app::WindowDefinition& windowDefinition) noexcept
        : definition(windowDefinition) {}

    const app::WindowDefinition& definition;
    // Closing the window hides it and ends the loop; the window's deleter deletes it.
    QPointer<QMainWindow> frame;
    std::array<QPointer<QWidget>, app::controlCount> controls{};  // by app::indexOf
    app::FocusMemory focusMemory;
    // The client area in the screen's own pixels where Qt's scaled pixels cannot give it; set
    // again once the window is shown.
    std::optional<QRect> clientAreaOnScreen;
};

}  // namespace toolkit

namespace toolkit::qt {

[[nodiscard]] inline QWidget* controlWidget(const Window& window, app::ControlId id) noexcept {
    return window.controls[app::indexOf(id)];
}

// The control that is `widget`; none for any other widget or null.
[[nodiscard]] std::optional<app::ControlId> controlOfWidget(const Window& window,
                                                            const QObject* widget) noexcept;

}  // namespace toolkit::qt
