// A translation larger than the edit control's own default limit.
#include "tests/app/win32/window_fixture.h"

namespace {

using enum app::ControlId;

using MainWindowCommands = MainWindowTest;

TEST_F(MainWindowCommands, ResultsBeyondTheEditControlsDefaultLimitArriveWhole) {
    // 16000 codes with their separators: 32000 characters, above the default 30000.
    setText(inputBox, std::string(16000, 'e'));
    setText(separatorBox, " ");
    driver::click(window(), encodeButton);
    std::string expected;
    for (int code = 0; code < 16000; ++code) {
        expected += ". ";
    }
    EXPECT_EQ(text(resultBox), expected);
}

}  // namespace
