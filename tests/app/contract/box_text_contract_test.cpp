// The verbs on the boxes, over the backend's real controls: what a box reads as and shows, and
// where replacing and appending leave the caret, the view and the undo.
#include <string>

#include "app/strings.h"
#include "tests/app/contract/box_text_conformance.h"
#include "tests/app/contract/window_test.h"

namespace {

using app::ControlId;
using enum app::ControlId;

using BoxText = contract::WindowTest;

// Each case of conformance::boxTextCases goes through the three editable boxes both ways. First it
// is pasted in past the program's verbs and read back as bytes with text(). Then the case's read
// form is written with setText() and compared with what the box shows.
TEST_F(BoxText, ReadsAndShowsEveryConformanceCaseInEveryEditableBox) {
    for (const ControlId box : {inputBox, separatorBox, resultBox}) {
        for (const conformance::BoxTextCase& testCase : conformance::boxTextCases) {
            // The separator box has one line: a line break cannot be pasted into it.
            if (box == separatorBox && testCase.typed.find(u'\r') != std::u16string::npos) {
                continue;
            }
            SCOPED_TRACE(testCase.label);
            // Only the case typed as "a\rb" depends on the backend. Where a multi-line box starts
            // a new line at a lone CR, the box both reads and shows CR LF there, not the case's
            // own forms. The separator box never reaches this, since cases holding a CR are
            // skipped for it above.
            const bool lineBreakAtLoneCr =
                testCase.typed == u"a\rb" && !driver::boxesKeepLoneCarriageReturns();
            driver::putText(window(), box, testCase.typed);
            EXPECT_EQ(text(box), lineBreakAtLoneCr ? "a\r\nb" : testCase.read);
            // The read form, not the typed one, is written here, so the second check covers how
            // the program's bytes show, apart from how typing stored them.
            setText(box, testCase.read);
            EXPECT_EQ(driver::shownText(window(), box),
                      lineBreakAtLoneCr ? u"a\r\nb" : testCase.shown);
        }
    }
}

TEST_F(BoxText, ReplacingLeavesNothingToUndo) {
    driver::focus(window(), resultBox);
    driver::putText(window(), resultBox, u"typed by hand");
    driver::press(window(), driver::Keystroke::enter);
    ASSERT_TRUE(driver::caretPlace(window(), resultBox).canUndo);
    setText(resultBox, "");
    EXPECT_FALSE(driver::caretPlace(window(), resultBox).canUndo);
    driver::press(window(), driver::Keystroke::undo);
    EXPECT_EQ(text(resultBox), "");
}

TEST_F(BoxText, AppendingPutsTheCaretAtTheEndInViewAndCannotBeUndone) {
    driver::focus(window(), resultBox);
    // The Enter puts an edit into the undo history before the replace, so the undo checks below
    // see what the replace and the append leave behind.
    driver::press(window(), driver::Keystroke::enter);
    setText(resultBox, "first\r\n");
    // Long enough to wrap over many more lines than the box shows.
    const std::string appended(800, 'E');
    toolkit::appendBoxText(window(), resultBox, text::ByteText{appended});
    // Lets the box scroll and move its caret before caretPlace() reads them.
    settle();
    EXPECT_EQ(text(resultBox), "first\r\n" + appended);
    const driver::CaretPlace place = driver::caretPlace(window(), resultBox);
    EXPECT_TRUE(place.atEnd);
    EXPECT_TRUE(place.endInView);
    EXPECT_FALSE(place.startInView) << "the box did not scroll";
    // Like replacing, appending gives undo nothing, so the Ctrl+Z below leaves both parts.
    EXPECT_FALSE(place.canUndo);
    driver::press(window(), driver::Keystroke::undo);
    EXPECT_EQ(text(resultBox), "first\r\n" + appended);
}

// The help box is read-only to the user, yet appending still adds to it. Appending empty text
// leaves "ab" as it was, but the caret still ends up at the end.
TEST_F(BoxText, AppendingWorksOnTheReadOnlyHelpBoxAndWithNothingToAdd) {
    toolkit::appendBoxText(window(), helpBox, text::ByteText{"!"});
    EXPECT_EQ(text(helpBox), std::string(app::strings::helpBoxText) + "!");
    setText(inputBox, "ab");
    toolkit::appendBoxText(window(), inputBox, text::ByteText{});
    settle();
    EXPECT_EQ(text(inputBox), "ab");
    EXPECT_TRUE(driver::caretPlace(window(), inputBox).atEnd);
}

TEST_F(BoxText, BoxesStartEmptyButTheHelpBox) {
    for (const ControlId box : {inputBox, separatorBox, resultBox}) {
        EXPECT_EQ(text(box), "");
    }
    EXPECT_EQ(text(helpBox), app::strings::helpBoxText);
}

}  // namespace
