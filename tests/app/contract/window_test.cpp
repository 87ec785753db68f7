/*
 * Gives each contract test a freshly opened, shown and settled main window and closes it
 * afterwards; the box helpers pass bytes straight to the toolkit's set and read verbs.
 */
#include "tests/app/contract/window_test.h"

#include "app/start_up.h"

namespace contract {

void WindowTest::SetUp() {
    ASSERT_TRUE(driver::canShowWindows());
    openWindow();
}

void WindowTest::TearDown() {
    closeWindow();
}

void WindowTest::closeWindow() {
    window_.reset();
    // window_ is already empty here, so settling runs with no window.
    driver::settle(nullptr);
}

void WindowTest::openWindow() {
    // Any earlier window is closed first, so openWindow can be called again in the middle of a
    // test.
    closeWindow();
    const app::WindowDefinition& definition = app::mainWindowDefinition;
    window_ = toolkit::createMainWindow(definition, app::startingPlace(definition));
    ASSERT_TRUE(window_) << "the main window could not be created";
    toolkit::showMainWindow(*window_);
    settle();
}

void WindowTest::setText(app::ControlId box, std::string_view bytes) {
    toolkit::setBoxText(*window_, box, text::ByteText{bytes});
}

std::string WindowTest::text(app::ControlId box) {
    return std::string{toolkit::readBoxText(*window_, box).bytes()};
}

}  // namespace contract
