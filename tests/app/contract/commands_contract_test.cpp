// Both translation buttons in the real window, from what the boxes show to what the result box
// shows.
#include "tests/app/contract/window_test.h"

namespace {

using app::ControlId;
using enum app::ControlId;

using Buttons = contract::WindowTest;

TEST_F(Buttons, TranslateWhatTheBoxesShowIntoTheResultBox) {
    // With encoding, each letter is followed by the separator, so "Sos" with "/" gives
    // ".../---/.../". An empty input leaves the earlier result as it was, while an input of only
    // spaces empties it. The last two fields are the result box's text before and after the click.
    const struct {
        const char* label;
        ControlId button;
        std::u16string input;
        std::u16string separator;
        std::u16string resultBefore;
        std::u16string resultAfter;
    } cases[] = {
        {"empty input changes nothing", decodeButton, u"", u"/", u"typed", u"typed"},
        {"spaces empty the result", encodeButton, u"   ", u"/", u"typed", u""},
        {"plain text to Morse", encodeButton, u"Sos", u"/", u"typed", u".../---/.../"},
        {"Morse to plain text", decodeButton, u".../---/...", u"/", u"typed", u"SOS"},
        {"full-width letters narrow", encodeButton, u"\uFF33\uFF2F", u" ", u"", u"... --- "},
        {"look-alike marks decode", decodeButton, u"\u2014\u3002/\u00B7", u"/", u"", u"NE"},
        {"euro sign as separator", decodeButton, u".-\u20AC-...", u"\u20AC", u"", u"AB"},
        {"euro sign written back", encodeButton, u"E", u"\u20AC", u"", u".\u20AC"},
        {"emoji is skipped, not a question", encodeButton, u"\U0001F600", u"/", u"typed", u""},
        {"Chinese separator", decodeButton, u"-.\u7A7A.", u"\u7A7A", u"", u"NE"},
        {"line breaks in the input", encodeButton, u"E\r\nT", u"/", u"", u"./-/"},
    };
    // Each round pastes over all three boxes first, so no case depends on what the one before it
    // left behind.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        driver::putText(window(), inputBox, testCase.input);
        driver::putText(window(), separatorBox, testCase.separator);
        driver::putText(window(), resultBox, testCase.resultBefore);
        // click() settles afterwards, so the result is already in the box when it is read.
        driver::click(window(), testCase.button);
        EXPECT_EQ(driver::shownText(window(), resultBox), testCase.resultAfter);
        // The buttons write only the result box: the input and separator boxes still show exactly
        // what was pasted.
        EXPECT_EQ(driver::shownText(window(), inputBox), testCase.input);
        EXPECT_EQ(driver::shownText(window(), separatorBox), testCase.separator);
    }
}

}  // namespace
