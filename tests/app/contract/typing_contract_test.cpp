// What the user's keyboard, mouse and clipboard do to the boxes, through the toolkit's real input
// path: the same keys give the same bytes on every toolkit.
#include <string>

#include "app/strings.h"
#include "tests/app/contract/window_test.h"

namespace {

using namespace std::chrono_literals;
using app::ControlId;
using enum app::ControlId;
using driver::Keystroke;

// The boxes that the user can type into, in the order that the loops below visit them.
constexpr ControlId editableBoxes[] = {inputBox, resultBox, separatorBox};

using Typing = contract::WindowTest;

// The control's name from the window definition, used as the trace label in the loops below.
[[nodiscard]] const char* nameOf(ControlId control) {
    return app::controlOf(app::mainWindowDefinition, control).name.data();
}

// Each case is typed key by key into the focused box, not pasted, and then read back with text()
// as the program's bytes.
TEST_F(Typing, TypedTextReadsAsCodePage936InEveryBox) {
    const struct {
        ControlId box;
        std::u16string typed;
        std::string read;
    } cases[] = {
        {inputBox, u"sos \u4E2D", "sos \xD6\xD0"},
        {separatorBox, u"\u20AC", "\xA2\xE3"},  // € reads as its two-byte form
        {resultBox, u"\U0001F600A",
         "\xA1\xFE"
         "A"},  // 😀 reads as 〓, the A stays
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(nameOf(testCase.box));
        driver::focus(window(), testCase.box);
        driver::type(window(), testCase.typed);
        EXPECT_EQ(text(testCase.box), testCase.read);
    }
}

// The first half checks that coming back puts the caret where it was, with nothing selected;
// otherwise the "c" would replace "ab". The second half checks that a selection survives the same
// trip. Both directions of the trip are tried in every editable box.
TEST_F(Typing, LeavingByTabAndComingBackKeepsTheCaretAndTheSelection) {
    const struct {
        Keystroke away;
        Keystroke back;
    } trips[] = {{Keystroke::tab, Keystroke::shiftTab}, {Keystroke::shiftTab, Keystroke::tab}};
    for (const ControlId box : editableBoxes) {
        for (const auto& trip : trips) {
            SCOPED_TRACE(nameOf(box));
            SCOPED_TRACE(trip.away == Keystroke::tab ? "Tab, Shift+Tab" : "Shift+Tab, Tab");
            setText(box, "");
            driver::focus(window(), box);
            driver::type(window(), u"ab");
            driver::press(window(), trip.away);
            // These are ASSERTs so that a failed move stops the test before the typing goes into
            // some other control.
            ASSERT_NE(driver::focusedControl(window()), box);
            driver::press(window(), trip.back);
            ASSERT_EQ(driver::focusedControl(window()), box);
            driver::type(window(), u"c");
            EXPECT_EQ(text(box), "abc") << "the text was selected when the focus came back";
            // The "c" selected, away and back: typing replaces just the selection.
            driver::press(window(), Keystroke::selectLeft);
            driver::press(window(), trip.away);
            driver::press(window(), trip.back);
            driver::type(window(), u"X");
            EXPECT_EQ(text(box), "abX") << "the selection was not kept";
        }
    }
}

// The focus leaves the box in two ways, another window and then a message box. Each time, the
// selected last character must still be selected when the focus comes back: "abc" becomes "abX",
// then "abY".
TEST_F(Typing, ComingBackToTheWindowKeepsTheCaretAndTheSelection) {
    for (const ControlId box : editableBoxes) {
        SCOPED_TRACE(nameOf(box));
        openWindow();
        driver::focus(window(), box);
        driver::type(window(), u"abc");
        driver::press(window(), Keystroke::selectLeft);
        driver::activateAnotherWindow(window());
        driver::returnToWindow(window());
        driver::type(window(), u"X");
        EXPECT_EQ(text(box), "abX") << "after another window was active";
        // Selects the "X" again before the message box, so the second trip starts from a selection
        // too.
        driver::press(window(), Keystroke::selectLeft);
        ASSERT_TRUE(driver::watchMessageBox(
                        window(), [this] { driver::chooseMenuItem(window(), 0); }, 10s)
                        .has_value());
        driver::returnToWindow(window());
        driver::type(window(), u"Y");
        EXPECT_EQ(text(box), "abY") << "after a message box";
    }
}

TEST_F(Typing, AClickPutsTheCaretWhereItLandsAndAClickOnALabelMovesNothing) {
    for (const ControlId box : editableBoxes) {
        SCOPED_TRACE(nameOf(box));
        setText(box, "ab");
        driver::focus(window(), helpBox);
        // Near the left edge of the first line: before the "a".
        driver::clickAt(window(), box, {4, 10});
        ASSERT_EQ(driver::focusedControl(window()), box);
        driver::type(window(), u"Q");
        EXPECT_EQ(text(box), "Qab");
    }
    driver::focus(window(), separatorBox);
    for (const ControlId label : {inputLabel, resultLabel, separatorLabel}) {
        SCOPED_TRACE(nameOf(label));
        driver::clickAt(window(), label, {5, 7});
        EXPECT_EQ(driver::focusedControl(window()), separatorBox);
    }
    driver::type(window(), u"z");
    EXPECT_EQ(text(separatorBox), "Qabz");
}

TEST_F(Typing, PastesLongerThan32767CharactersArriveWholeInEveryEditableBox) {
    // Lines of a width that Wine's edit control lays out quickly; the one-line box takes one long
    // run.
    std::u16string lines;
    // Stops only once the text is longer than 40000 characters, well past 32767.
    while (lines.size() <= 40000) {
        lines += u"-.-./--.-/...---...//.-.-.-/-....-/.----./-.--.-/..--.-/--..--/---...\r\n";
    }
    // The one-line separator box gets 40000 dashes with no line break.
    const std::u16string run(40000, u'-');
    for (const ControlId box : editableBoxes) {
        SCOPED_TRACE(nameOf(box));
        const std::u16string& pasted = box == separatorBox ? run : lines;
        driver::putOnClipboard(pasted);
        driver::focus(window(), box);
        driver::press(window(), Keystroke::paste);
        const std::u16string shown = driver::shownText(window(), box);
        // The size is checked on its own first, so a failure reports the two sizes. The whole
        // comparison is an EXPECT_TRUE, so a failure does not print both long texts.
        EXPECT_EQ(shown.size(), pasted.size());
        EXPECT_TRUE(shown == pasted) << "the pasted text did not arrive whole";
    }
}

// An empty clipboard is set again before every box. Pasting then leaves "ab" as it was, and the
// window stays open.
TEST_F(Typing, PastingFromAnEmptyClipboardChangesNothing) {
    for (const ControlId box : editableBoxes) {
        SCOPED_TRACE(nameOf(box));
        setText(box, "ab");
        driver::emptyClipboard();
        driver::focus(window(), box);
        driver::press(window(), Keystroke::paste);
        EXPECT_EQ(text(box), "ab");
        EXPECT_TRUE(driver::isOpen(window()));
    }
}

// Tab from the encode button reaches the help box. Typing, pasting and Enter there leave its text
// unchanged. Select all and copy must still work: pasted into the input box, the copy reads as the
// help text's bytes.
TEST_F(Typing, TheHelpBoxTakesTheFocusByTabCanBeCopiedButNotChanged) {
    driver::focus(window(), encodeButton);
    driver::press(window(), Keystroke::tab);
    ASSERT_EQ(driver::focusedControl(window()), helpBox);
    driver::type(window(), u"x");
    driver::putOnClipboard(u"pasted");
    driver::press(window(), Keystroke::paste);
    driver::press(window(), Keystroke::enter);
    EXPECT_EQ(text(helpBox), app::strings::helpBoxText);
    driver::press(window(), Keystroke::selectAll);
    driver::press(window(), Keystroke::copy);
    // Each platform puts its own line breaks on the clipboard; pasted, the text is the same.
    EXPECT_NE(driver::clipboardText(), u"pasted");
    driver::focus(window(), inputBox);
    driver::press(window(), Keystroke::paste);
    EXPECT_EQ(text(inputBox), app::strings::helpBoxText);
}

}  // namespace
