#pragma once

// The real main window of the backend under test, opened as start-up opens it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/toolkit/toolkit.h"
#include "app/window_definition.h"
#include "tests/app/contract/driver.h"

namespace contract {

class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the window if it is open and opens a new one, centred, shown and focused.
    void openWindow();
    // Takes the window down as the program's end does; window() is unusable until openWindow().
    void closeWindow();

    [[nodiscard]] toolkit::Window& window() { return *window_; }
    void settle() { driver::settle(window_.get()); }

    // The box's text through the program's own verbs, in code page 936.
    void setText(app::ControlId box, std::string_view bytes);
    [[nodiscard]] std::string text(app::ControlId box);

private:
    toolkit::WindowPtr window_;
};

}  // namespace contract
