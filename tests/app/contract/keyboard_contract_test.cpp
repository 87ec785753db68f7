// The window's own keys, pressed through the toolkit's real input path.
#include <iterator>
#include <string>

#include "app/exit_codes.h"
#include "app/strings.h"
#include "tests/app/contract/window_test.h"
#include "tests/app/tab_order_cases.h"

namespace {

using namespace std::chrono_literals;
using app::ControlId;
using enum app::ControlId;
using driver::Keystroke;

using tab_order_cases::ring;

using WindowKeys = contract::WindowTest;

// The walk starts on the input box, where the window puts the focus as it opens. Tab number step
// lands on ring[step % n]; with n controls, the nth Tab wraps back to ring[0]. Shift+Tab number
// step lands on ring[(n - step) % n], so step 1 goes to ring[n-1] and step n back to ring[0].
TEST_F(WindowKeys, TabAndShiftTabWalkTheRingWithoutTypingIntoTheBoxes) {
    ASSERT_EQ(driver::focusedControl(window()), inputBox);
    for (std::size_t step = 1; step <= std::size(ring); ++step) {
        driver::press(window(), Keystroke::tab);
        EXPECT_EQ(driver::focusedControl(window()), ring[step % std::size(ring)])
            << "after Tab number " << step;
    }
    for (std::size_t step = 1; step <= std::size(ring); ++step) {
        driver::press(window(), Keystroke::shiftTab);
        EXPECT_EQ(driver::focusedControl(window()),
                  ring[(std::size(ring) - step) % std::size(ring)])
            << "after Shift+Tab number " << step;
    }
    // The boxes are still empty, so none of the Tabs was typed into a box as a character.
    for (const ControlId box : {inputBox, resultBox, separatorBox}) {
        EXPECT_EQ(text(box), "");
    }
}

// With the result and separator boxes hidden, the first Tab from the input box goes to the decode
// button, past both of them, and the next one to the encode button.
TEST_F(WindowKeys, TabSkipsControlsThatCannotTakeTheFocus) {
    driver::setVisible(window(), resultBox, false);
    driver::setVisible(window(), separatorBox, false);
    driver::press(window(), Keystroke::tab);
    EXPECT_EQ(driver::focusedControl(window()), decodeButton);
    driver::press(window(), Keystroke::tab);
    EXPECT_EQ(driver::focusedControl(window()), encodeButton);
}

// Each ring control gets a fresh window, since Esc takes the window down. pressAndRunEventLoop()
// gives none when the loop has not returned within ten seconds, and that fails the comparison with
// app::closedExitCode just as a wrong code does.
TEST_F(WindowKeys, EscClosesTheWindowFromEveryControlAndStopsTheLoopWithZero) {
    for (const ControlId start : ring) {
        SCOPED_TRACE(app::controlOf(app::mainWindowDefinition, start).name);
        openWindow();
        driver::focus(window(), start);
        EXPECT_EQ(driver::pressAndRunEventLoop(window(), Keystroke::escape, 10s),
                  app::closedExitCode);
        EXPECT_FALSE(driver::isOpen(window()));
    }
}

// Only the two multi-line boxes get a CR LF added at the caret. From any other control, Enter
// changes no text, moves no focus, presses no button and does not close the window. Both Enter
// keys must behave alike.
TEST_F(WindowKeys, EnterAndKeypadEnterBreakTheLineOnlyInTheInputAndResultBoxes) {
    const struct {
        ControlId focus;
        const char* inputAfter;
        const char* resultAfter;
        const char* separatorAfter;
    } cases[] = {
        {inputBox, "ab\r\n", "r", "/"}, {resultBox, "ab", "r\r\n", "/"},
        {separatorBox, "ab", "r", "/"}, {helpBox, "ab", "r", "/"},
        {decodeButton, "ab", "r", "/"}, {encodeButton, "ab", "r", "/"},
    };
    for (const Keystroke enter : {Keystroke::enter, Keystroke::keypadEnter}) {
        for (const auto& testCase : cases) {
            SCOPED_TRACE(app::controlOf(app::mainWindowDefinition, testCase.focus).name);
            SCOPED_TRACE(enter == Keystroke::enter ? "Enter" : "keypad Enter");
            // The texts are reset every round, so each focus starts from the same "ab", "r" and
            // "/".
            setText(inputBox, "ab");
            setText(resultBox, "r");
            setText(separatorBox, "/");
            driver::focus(window(), testCase.focus);
            driver::press(window(), enter);
            EXPECT_EQ(driver::focusedControl(window()), testCase.focus);
            EXPECT_EQ(text(inputBox), testCase.inputAfter);
            EXPECT_EQ(text(resultBox), testCase.resultAfter);
            EXPECT_EQ(text(separatorBox), testCase.separatorAfter);
            EXPECT_EQ(text(helpBox), app::strings::helpBoxText);
            EXPECT_TRUE(driver::isOpen(window()));
        }
    }
}

// A short patience of 1.5 seconds is enough here, since no box is expected. The focus and input
// stay as they were, and the separator box is still empty, so F1 typed nothing either.
TEST_F(WindowKeys, F1ShowsNothing) {
    driver::focus(window(), separatorBox);
    const auto seen = driver::watchMessageBox(
        window(), [this] { driver::press(window(), Keystroke::f1); }, 1500ms);
    EXPECT_FALSE(seen.has_value()) << "F1 opened a box";
    EXPECT_EQ(driver::focusedControl(window()), separatorBox);
    EXPECT_TRUE(driver::takesInput(window()));
    EXPECT_EQ(text(separatorBox), "");
}

// "-.-. --.-" split at spaces decodes to "CQ". The second press of Space must replace the result,
// not add to it, so it still reads "CQ".
TEST_F(WindowKeys, SpaceOnAFocusedButtonPressesItAndARepeatDoesNotAppend) {
    setText(inputBox, "-.-. --.-");
    setText(separatorBox, " ");
    driver::focus(window(), decodeButton);
    driver::press(window(), Keystroke::space);
    EXPECT_EQ(text(resultBox), "CQ");
    driver::press(window(), Keystroke::space);
    EXPECT_EQ(text(resultBox), "CQ");
}

}  // namespace
