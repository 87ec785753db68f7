/*
 * Tests FocusMemory, which chooses the control that gets the focus when the window gains it. It
 * picks a control remembered at deactivation if that control is still available, and otherwise the
 * first available one in ring order. Both availability sets are built with allBut from the
 * controls left out.
 */
#include <gtest/gtest.h>

#include "app/focus_rule.h"
#include "tests/app/tab_order_cases.h"

namespace {

using tab_order_cases::allBut;
using tab_order_cases::ring;

using app::ControlId;
using enum app::ControlId;

TEST(FocusMemory, FirstFocusGoesToTheFirstAvailableControlOfTheTabOrder) {
    app::FocusMemory memory;
    // With everything available the first of the ring, inputBox, is chosen; with the whole ring
    // left out of the second set, nothing is.
    EXPECT_EQ(memory.windowFocused(ring, allBut({}), allBut({})), inputBox);
    EXPECT_EQ(memory.windowFocused(ring, allBut({}), allBut({inputBox})), resultBox);
    EXPECT_EQ(memory.windowFocused(ring, allBut({}), allBut({ring.begin(), ring.end()})),
              std::nullopt);
}

TEST(FocusMemory, ReturnsToTheControlFocusedAtDeactivationOnce) {
    app::FocusMemory memory;
    memory.windowDeactivated(encodeButton);
    EXPECT_EQ(memory.windowFocused(ring, allBut({}), allBut({})), encodeButton);
    // Forgotten once passed on: the next time the window gets the focus by itself it starts over.
    EXPECT_EQ(memory.windowFocused(ring, allBut({}), allBut({})), inputBox);
}

TEST(FocusMemory, ADeactivationWithTheFocusElsewhereKeepsWhatWasRemembered) {
    app::FocusMemory memory;
    memory.windowDeactivated(separatorBox);
    // A deactivation with no control focused leaves separatorBox remembered instead of clearing
    // it.
    memory.windowDeactivated(std::nullopt);
    EXPECT_EQ(memory.windowFocused(ring, allBut({}), allBut({})), separatorBox);
}

TEST(FocusMemory, ARememberedControlThatIsGoneHandsOverToTheTabOrder) {
    app::FocusMemory memory;
    memory.windowDeactivated(resultBox);
    // resultBox is left out of both sets and inputBox out of the second, so the fallback in ring
    // order skips both and lands on decodeButton.
    EXPECT_EQ(memory.windowFocused(ring, allBut({resultBox}), allBut({resultBox, inputBox})),
              decodeButton);
}

}  // namespace
