// What the window shows as it opens: size, the place of every control, stacking, menu, icon and
// the names that screen readers say. The numbers are the design's own, written here again rather
// than read from the window definition, so that a slip in the definition fails.
#include <string>

#include "app/strings.h"
#include "encoding/code_page_936.h"
#include "tests/app/contract/window_test.h"

namespace {

using app::ControlId;
using enum app::ControlId;

using WindowLayout = contract::WindowTest;

// Turns the program's code page 936 strings into UTF-16, the form in which the driver reports what
// the window shows.
[[nodiscard]] std::u16string shown(std::string_view bytes) {
    return encoding::utf16FromCodePage936(bytes);
}

// 286 × 390 is the outer size, with frame, title bar and menu bar included. The places are client
// coordinates below the menu bar. The rows are listed in the same order as the stacking order
// checked below.
TEST_F(WindowLayout, OpensAtItsOuterSizeWithEveryControlAtItsPlace) {
    EXPECT_EQ(driver::outerSize(window()), (app::Size{286, 390}));
    const struct {
        ControlId control;
        driver::Placement placement;
    } cases[] = {
        // clang-format off
        // control       left, top     width × height
        {helpBox,        {{15, 230},   {250, 100}}},
        {encodeButton,   {{144, 200},  {85, 25}}},
        {separatorBox,   {{55, 93},    {210, 20}}},  // high enough for its font as it is
        {separatorLabel, {{15, 95},    {45, 15}}},
        {decodeButton,   {{51, 200},   {85, 25}}},
        {resultBox,      {{15, 135},   {250, 60}}},
        {resultLabel,    {{15, 115},   {45, 15}}},
        {inputBox,       {{15, 26},    {250, 60}}},
        {inputLabel,     {{15, 6},     {65, 15}}},
        // clang-format on
    };
    // Place and size are compared apart, so a failure says which of the two is off.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(app::controlOf(app::mainWindowDefinition, testCase.control).name);
        const driver::Placement placement = driver::placementOf(window(), testCase.control);
        EXPECT_EQ(placement.place, testCase.placement.place);
        EXPECT_EQ(placement.size, testCase.placement.size);
    }
}

// The help box is at the top of the stacking order and the input label at the bottom.
TEST_F(WindowLayout, ControlsStackFromTheHelpBoxDownToTheInputLabel) {
    const std::vector<ControlId> expected{helpBox,        encodeButton, separatorBox,
                                          separatorLabel, decodeButton, resultBox,
                                          resultLabel,    inputBox,     inputLabel};
    EXPECT_EQ(driver::stackingOrder(window()), expected);
}

// One bar item opens a drop-down menu of two items, help first and about second. These are the
// indices 0 and 1 that chooseMenuItem() takes in the other tests. Both items are enabled, carry no
// tick, shortcut or access letter, and open no menu.
TEST_F(WindowLayout, MenuBarHoldsOtherWithHelpAndAboutWithoutShortcutsOrTicks) {
    const driver::SeenMenu menu = driver::menuOf(window());
    ASSERT_EQ(menu.bar.size(), 1U);
    EXPECT_EQ(menu.bar[0].text, shown(app::strings::otherMenu));
    EXPECT_TRUE(menu.bar[0].opensMenu);
    ASSERT_EQ(menu.dropDown.size(), 2U);
    const std::string_view texts[] = {app::strings::helpMenuItem, app::strings::aboutMenuItem};
    for (std::size_t item = 0; item < 2; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(menu.dropDown[item].text, shown(texts[item]));
        EXPECT_TRUE(menu.dropDown[item].enabled);
        EXPECT_FALSE(menu.dropDown[item].checkable);
        EXPECT_FALSE(menu.dropDown[item].hasShortcut);
        EXPECT_FALSE(menu.dropDown[item].opensMenu);
    }
}

// The icon may hold images of several sizes. Only a 50 × 50 one is looked for, and it must have 32
// bits per pixel. An empty list, as for a window with no icon of its own, leaves found false and
// fails.
TEST_F(WindowLayout, CarriesTheProgramIconAt50By50With32Bits) {
    bool found = false;
    for (const driver::SeenIconImage& image : driver::iconOf(window())) {
        if (image.size == app::Size{50, 50}) {
            found = true;
            EXPECT_EQ(image.bitsPerPixel, 32);
        }
    }
    EXPECT_TRUE(found) << "the window's icon has no 50 x 50 image";
}

TEST_F(WindowLayout, ScreenReadersNameEachBoxAfterItsOwnLabel) {
    const struct {
        ControlId box;
        std::string_view label;
    } cases[] = {{inputBox, app::strings::inputLabel},
                 {resultBox, app::strings::resultLabel},
                 {separatorBox, app::strings::separatorLabel}};
    for (const auto& testCase : cases) {
        const std::optional<std::u16string> name = driver::accessibleName(window(), testCase.box);
        // GTEST_SKIP() leaves the test body, so on a platform without accessible names the first
        // box skips the whole test and no later box is checked.
        if (!name) {
            GTEST_SKIP() << "this platform keeps no accessible names that a program gives";
        }
        EXPECT_EQ(*name, shown(testCase.label));
    }
}

}  // namespace
