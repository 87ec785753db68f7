// The built program as a user meets it: started as a process, closed in each of the ways a user
// has, and the fatal start-up path with its error box.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/strings.h"
#include "app/toolkit/win32/wide_text.h"
#include "app/toolkit/win32/window_procedure.h"
#include "tests/app/win32/gui_session.h"
#include "tests/app/win32/program_paths.h"
#include "tests/app/win32/running_program.h"

namespace {

using namespace std::chrono_literals;

// A point of the frame's close button, found by asking the window what lies where.
[[nodiscard]] std::optional<POINT> closeButtonOf(HWND frame) {
    RECT outer{};
    GetWindowRect(frame, &outer);
    // Scans the top 40 rows and the rightmost 59 columns of the frame, right to left in each row,
    // asking WM_NCHITTEST about each screen point; for a right edge at x=800, columns 799 down to
    // 741 are tried.
    for (int y = outer.top; y < outer.top + 40; ++y) {
        for (int x = outer.right - 1; x > outer.right - 60; --x) {
            if (SendMessageW(frame, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                // The first hit is the topmost row's rightmost close-button pixel, so moving 3
                // pixels left and 3 down puts the click inside the button rather than on its edge.
                return POINT{x - 3, y + 3};
            }
        }
    }
    // Empty when no point of the scanned band reports HTCLOSE, as on a frame drawn without a
    // caption button.
    return std::nullopt;
}

class ProgramProcess : public testing::Test {
protected:
    // Every test here starts a program that shows windows, so a test stops at once without a
    // display.
    void SetUp() override { ASSERT_TRUE(gui::displayIsAvailable()); }

    const std::wstring mainWindowClass = toolkit::win32::mainWindowClassName;
};

TEST_F(ProgramProcess, EndsWithExitCodeZeroHoweverTheWindowIsClosed) {
    enum class Way { escapeKey, closeShortcut, closeMessage, closeButton };
    const struct {
        const char* label;
        Way way;
        const wchar_t* arguments;
    } cases[] = {
        {"Esc", Way::escapeKey, L""},
        {"Alt+F4", Way::closeShortcut, L""},
        {"WM_CLOSE", Way::closeMessage, L"--ignored argument"},
        {"close button", Way::closeButton, L""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        // The WM_CLOSE case also passes an argument, which the program must still start and close
        // normally with.
        const RunningProgram program(programPath(), testCase.arguments);
        ASSERT_TRUE(program.started()) << "cannot start " << GetLastError();
        const HWND frame = program.waitForWindow(mainWindowClass);
        ASSERT_NE(frame, nullptr) << "the main window did not appear";
        switch (testCase.way) {
            case Way::escapeKey:
                // Keys go to the foreground window, so the key is pressed only after the frame is
                // seen in the foreground, within 5 seconds.
                SetForegroundWindow(frame);
                ASSERT_TRUE(gui::waitUntil([&] { return GetForegroundWindow() == frame; }, 5s));
                gui::pressKey(VK_ESCAPE);
                break;
            case Way::closeShortcut:
                SetForegroundWindow(frame);
                ASSERT_TRUE(gui::waitUntil([&] { return GetForegroundWindow() == frame; }, 5s));
                gui::pressWithAlt(VK_F4);
                break;
            case Way::closeMessage:
                // WM_CLOSE needs no foreground or input, so it is posted straight to the frame.
                PostMessageW(frame, WM_CLOSE, 0, 0);
                break;
            case Way::closeButton: {
                SetForegroundWindow(frame);
                const std::optional<POINT> button = closeButtonOf(frame);
                ASSERT_TRUE(button.has_value())
                    << "no close button on the frame (Wine draws it only with Decorated=N)";
                // The click goes to the screen point that the frame itself reported as its close
                // button.
                gui::clickAt(*button);
                break;
            }
        }
        // Exit code 0 is expected for all four ways of closing.
        EXPECT_EQ(program.waitForExit(), std::optional<DWORD>{0});
    }
}

TEST_F(ProgramProcess, ASecondCopyRunsOnWhenTheFirstCloses) {
    const RunningProgram first(programPath(), L"");
    const RunningProgram second(programPath(), L"");
    ASSERT_TRUE(first.started() && second.started());
    const HWND firstFrame = first.waitForWindow(mainWindowClass);
    const HWND secondFrame = second.waitForWindow(mainWindowClass);
    ASSERT_NE(firstFrame, nullptr);
    ASSERT_NE(secondFrame, nullptr);
    PostMessageW(firstFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.waitForExit(), std::optional<DWORD>{0});
    // The second copy's frame must still exist after the first process has exited, so closing one
    // copy does not end the other.
    EXPECT_TRUE(IsWindow(secondFrame));
    PostMessageW(secondFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(second.waitForExit(), std::optional<DWORD>{0});
}

TEST_F(ProgramProcess, WindowThatCannotBeCreatedEndsInTheErrorBoxAndMinusOne) {
    // The expected box text is the heading, a blank line, the lead, the specific message and a
    // closing CRLF, each part widened from code page 936.
    const std::wstring expectedText =
        toolkit::win32::wideFromCodePage936(app::strings::fatalErrorHeading) + L"\r\n\r\n" +
        toolkit::win32::wideFromCodePage936(app::strings::fatalErrorMessageLead) +
        toolkit::win32::wideFromCodePage936(app::strings::mainWindowNotCreated) + L"\r\n";
    const struct {
        const char* label;
        const wchar_t* refusedCreation;
    } cases[] = {{"frame", L"1"}, {"first control", L"2"}, {"last control", L"10"}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const RunningProgram program(probePath(), testCase.refusedCreation);
        ASSERT_TRUE(program.started());
        // #32770 is the window class that message boxes use.
        const HWND box = program.waitForWindow(L"#32770");
        ASSERT_NE(box, nullptr) << "no error box appeared";
        const gui::MessageBoxLook look = gui::lookAt(box);
        EXPECT_EQ(look.text, expectedText);
        EXPECT_EQ(look.caption,
                  toolkit::win32::wideFromCodePage936(app::strings::fatalErrorCaption));
        EXPECT_TRUE(look.hasIcon);
        EXPECT_FALSE(look.hasOwner);
        EXPECT_EQ(look.buttonCount, 1);
        // A refused creation must not leave a partly built main window on the screen while the
        // error box is up.
        EXPECT_EQ(program.topLevelWindow(mainWindowClass), nullptr)
            << "a half-made main window is still on the screen";
        gui::pressOk(box);
        // 0xFFFFFFFF is the exit code -1 read as a DWORD.
        EXPECT_EQ(program.waitForExit(), std::optional<DWORD>{0xFFFFFFFFU});
    }
}

}  // namespace
