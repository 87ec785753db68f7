// The window's encode command on the stack that 32-bit Windows may give a window procedure: 4, 8
// or 12 bytes off a 16-byte boundary, where the encoder's SSE2 code keeps 16-byte values.
//
// Wine 8's user32 aligns the stack to 16 bytes before it calls a window procedure, through
// SendMessage, DispatchMessage and CallWindowProc alike, whatever the caller's stack; Windows
// promises 4 only, and later Wine need not align it either. So the click is delivered by calling
// the window procedure itself, as user32 would, from a stack set off by
// tests/stack_alignment/misaligned_call.h.
#include <cstdint>
#include <string>

#include "app/toolkit/win32/window_procedure.h"
#include "morse/encoder.h"
#include "tests/app/win32/window_fixture.h"
#include "tests/stack_alignment/misaligned_call.h"

namespace {

using enum app::ControlId;

class MisalignedWindowProcedure : public MainWindowTest,
                                  public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(MisalignedWindowProcedure, EncodesChineseAndFullWidthText) {
    // Rows of "| 0012 | 摩斯码 ＳＯＳ ａ１" and spaces, as in a table pasted from a document.
    std::string input;
    while (input.size() < 2048) {
        input +=
            "| 0012 | \xC4\xA6\xCB\xB9\xC2\xEB \xA3\xD3\xA3\xCF\xA3\xD3 \xA3\xE1\xA3\xB1"
            "                                          |\r\n";
    }
    setText(inputBox, input);
    setText(separatorBox, "/");
    const HWND button = control(encodeButton);
    auto click = [&] {
        toolkit::win32::mainWindowProcedure(frame(), WM_COMMAND,
                                            MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                                            reinterpret_cast<LPARAM>(button));
    };
    ASSERT_EQ(stack_alignment::callWithStackOffBy(GetParam(), click) % 16, GetParam());
    settle();
    const text::ByteText expected =
        morse::encodeToMorse(text::ByteText(input), text::ByteText("/"));
    EXPECT_EQ(text(resultBox), std::string(expected.bytes()));
}

[[nodiscard]] std::string nameOf(const ::testing::TestParamInfo<std::uint32_t>& offset) {
    return "offBy" + std::to_string(offset.param);
}

INSTANTIATE_TEST_SUITE_P(OffSixteen, MisalignedWindowProcedure, ::testing::Values(4U, 8U, 12U),
                         nameOf);

}  // namespace
