// The menu's message boxes, their modality, and the focus rule when the user comes back to the
// window.
#include "app/strings.h"
#include "encoding/code_page_936.h"
#include "tests/app/contract/window_test.h"

namespace {

using namespace std::chrono_literals;
using app::ControlId;
using enum app::ControlId;

// How long watchMessageBox() waits for a box to come; the driver fails or gives none after that.
constexpr auto boxPatience = 10s;

using MessageBoxesAndFocus = contract::WindowTest;

// Turns the program's code page 936 strings into UTF-16, the form in which the driver reports what
// the user sees.
[[nodiscard]] std::u16string shownForm(std::string_view bytes) {
    return encoding::utf16FromCodePage936(bytes);
}

// Item 0 is the help item and item 1 the about item. While each box is open, watchMessageBox()
// clicks into the input box, types "x" and clicks the encode button. The boxes' unchanged texts
// afterwards show the box blocked that input.
TEST_F(MessageBoxesAndFocus, MenuItemsShowOwnerlessModalBoxesWithoutCaptionOrIcon) {
    const struct {
        std::size_t item;
        std::string_view message;
    } cases[] = {{0, app::strings::helpMessage}, {1, app::strings::aboutMessage}};
    for (const auto& testCase : cases) {
        setText(inputBox, "sos");
        setText(resultBox, "kept");
        const auto seen = driver::watchMessageBox(
            window(), [&] { driver::chooseMenuItem(window(), testCase.item); }, boxPatience);
        ASSERT_TRUE(seen.has_value()) << "no message box appeared";
        EXPECT_EQ(seen->text, shownForm(testCase.message));
        EXPECT_EQ(seen->caption, u"");
        EXPECT_FALSE(seen->hasOwner);
        EXPECT_FALSE(seen->hasIcon);
        EXPECT_EQ(seen->buttonCount, 1);
        EXPECT_TRUE(seen->hasOkButton);
        EXPECT_FALSE(seen->mainWindowTookInput) << "the main window took input meanwhile";
        // Once the driver has pressed OK, the main window takes input again.
        EXPECT_TRUE(driver::takesInput(window()));
        // The driver clicked into the input box, typed and clicked "明文→摩斯码" meanwhile.
        EXPECT_EQ(text(inputBox), "sos");
        EXPECT_EQ(text(resultBox), "kept");
    }
}

// The focus sits in the separator box before the help box opens. After the box closes and the
// window is active again, the focus is back in that same box, not on the first control.
TEST_F(MessageBoxesAndFocus, FocusReturnsToItsControlAfterTheBoxCloses) {
    driver::focus(window(), separatorBox);
    ASSERT_TRUE(driver::watchMessageBox(
                    window(), [&] { driver::chooseMenuItem(window(), 0); }, boxPatience)
                    .has_value());
    driver::returnToWindow(window());
    EXPECT_EQ(driver::focusedControl(window()), separatorBox);
}

TEST_F(MessageBoxesAndFocus, FocusReturnsToItsControlAfterAnotherWindowWasActive) {
    for (const ControlId before : {resultBox, encodeButton, helpBox}) {
        openWindow();
        driver::focus(window(), before);
        driver::activateAnotherWindow(window());
        ASSERT_EQ(driver::focusedControl(window()), std::nullopt);
        driver::returnToWindow(window());
        EXPECT_EQ(driver::focusedControl(window()), before);
    }
}

}  // namespace
