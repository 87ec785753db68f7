/*
 * Tests the keyboard rules. keyActionFor maps a key, its modifiers and the kind of the focused
 * control to an action the window takes, or to nullopt when the key is left to the control.
 * respondToKey turns that action into the response a backend needs for the main window definition,
 * given which controls cannot take the focus. Each table case carries a label so that a failing
 * case is named.
 */
#include <gtest/gtest.h>

#include "app/keyboard_rules.h"
#include "tests/app/tab_order_cases.h"

namespace {

using tab_order_cases::allBut;

using app::ControlId;
using app::Key;
using app::KeyAction;
using app::KeyModifiers;
using app::KeyResponse;
using enum app::ControlKind;

// Each constant sets at most one modifier flag; the others keep their defaults.
constexpr KeyModifiers none{};
constexpr KeyModifiers shift{.shift = true};
constexpr KeyModifiers control{.control = true};
constexpr KeyModifiers alt{.alt = true};

TEST(KeyboardRules, WindowTakesTabShiftTabAndEscFromEveryControl) {
    for (const auto focused : {multiLineEditBox, oneLineEditBox, readOnlyTextBox, pushButton}) {
        EXPECT_EQ(app::keyActionFor(Key::tab, none, focused), KeyAction::focusNext);
        EXPECT_EQ(app::keyActionFor(Key::tab, shift, focused), KeyAction::focusPrevious);
        EXPECT_EQ(app::keyActionFor(Key::escape, none, focused), KeyAction::closeWindow);
    }
    // nullopt means no control has the focus; Tab and Esc still act in that case.
    EXPECT_EQ(app::keyActionFor(Key::tab, none, std::nullopt), KeyAction::focusNext);
    EXPECT_EQ(app::keyActionFor(Key::escape, none, std::nullopt), KeyAction::closeWindow);
}

TEST(KeyboardRules, EnterReachesOnlyMultiLineEditableBoxes) {
    const struct {
        std::optional<app::ControlKind> focused;
        std::optional<KeyAction> expected;
    } cases[] = {
        {multiLineEditBox, std::nullopt},      {oneLineEditBox, KeyAction::swallow},
        {readOnlyTextBox, KeyAction::swallow}, {pushButton, KeyAction::swallow},
        {std::nullopt, KeyAction::swallow},
    };
    // Only multiLineEditBox gets nullopt, which hands Enter to the control to break the line.
    // Every other kind, and no focus at all, swallows it.
    for (const auto& testCase : cases) {
        EXPECT_EQ(app::keyActionFor(Key::enter, none, testCase.focused), testCase.expected);
    }
}

TEST(KeyboardRules, OtherKeysAndOtherModifiersGoToTheControl) {
    const struct {
        Key key;
        KeyModifiers modifiers;
    } cases[] = {
        {Key::other, none},     {Key::tab, control}, {Key::tab, alt},       {Key::escape, shift},
        {Key::escape, control}, {Key::enter, shift}, {Key::enter, control}, {Key::other, shift},
    };
    // Tab, Shift+Tab, Esc and Enter are the only chords the window takes. Ctrl or Alt on Tab, any
    // modifier on Esc or Enter, and any other key all yield nullopt.
    for (const auto& testCase : cases) {
        EXPECT_EQ(app::keyActionFor(testCase.key, testCase.modifiers, oneLineEditBox),
                  std::nullopt);
    }
}

TEST(RespondToKey, TellsTheBackendWhatToConsumeWhereTheFocusGoesAndWhenToClose) {
    using enum ControlId;
    // The real main window definition supplies the ring, so the expected targets follow the
    // program's own tab order.
    const app::WindowDefinition& window = app::mainWindowDefinition;
    const struct {
        const char* label;
        Key key;
        KeyModifiers modifiers;
        std::optional<ControlId> focused;
        std::set<ControlId> unavailable;
        KeyResponse expected;
    } cases[] = {
        {"Tab follows the ring", Key::tab, none, inputBox, {}, {true, resultBox, false}},
        {"Tab skips what cannot take the focus",
         Key::tab,
         none,
         inputBox,
         {resultBox},
         {true, decodeButton, false}},
        {"Shift+Tab wraps around", Key::tab, shift, inputBox, {}, {true, helpBox, false}},
        {"Tab from outside starts the ring",
         Key::tab,
         none,
         std::nullopt,
         {},
         {true, inputBox, false}},
        {"Tab with nothing to focus is still taken",
         Key::tab,
         none,
         inputBox,
         {inputBox, resultBox, decodeButton, separatorBox, encodeButton, helpBox},
         {true, std::nullopt, false}},
        {"Esc closes", Key::escape, none, separatorBox, {}, {true, std::nullopt, true}},
        {"Enter breaks the line in the input box", Key::enter, none, inputBox, {}, {}},
        {"Enter does nothing on a button",
         Key::enter,
         none,
         encodeButton,
         {},
         {true, std::nullopt, false}},
        {"Enter does nothing in the help box",
         Key::enter,
         none,
         helpBox,
         {},
         {true, std::nullopt, false}},
        {"Ctrl+Tab is the control's", Key::tab, control, inputBox, {}, {}},
        {"other keys are the control's", Key::other, none, resultBox, {}, {}},
    };
    // Each expected KeyResponse gives, in order, whether the key is consumed, where the focus
    // moves and whether the window closes; an empty {} means the control gets the key. Shift+Tab
    // from inputBox wraps to helpBox at the end of the ring. With all six controls unavailable,
    // Tab is still consumed but moves the focus nowhere.
    for (const auto& testCase : cases) {
        EXPECT_EQ(app::respondToKey(window, testCase.key, testCase.modifiers, testCase.focused,
                                    allBut(testCase.unavailable)),
                  testCase.expected)
            << testCase.label;
    }
}

}  // namespace
