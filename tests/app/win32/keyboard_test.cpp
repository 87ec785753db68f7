// Typing and the clipboard in the real edit controls, which only Win32 can get wrong.
#include "app/strings.h"
#include "tests/app/win32/window_fixture.h"

namespace {

using app::ControlId;
using enum app::ControlId;

using MainWindowKeyboard = MainWindowTest;

TEST_F(MainWindowKeyboard, TypingReachesTheFocusedBoxAsCodePage936) {
    const struct {
        ControlId box;
        std::wstring typed;
        std::string read;
    } cases[] = {
        {inputBox, L"sos 中", "sos \xD6\xD0"},
        {separatorBox, L"\u20AC", "\xA2\xE3"},  // € reads as its two-byte form
        {resultBox, L"\U0001F600A",
         "\xA1\xFE"
         "A"},  // 😀 reads as 〓, the A stays
    };
    // Each case focuses its box, types through the real input path, then reads the box back as
    // code page 936 bytes. The comparison covers the whole box, so typing must not pick up text
    // left over from another case.
    for (const auto& testCase : cases) {
        focus(testCase.box);
        type(testCase.typed);
        EXPECT_EQ(text(testCase.box), testCase.read);
    }
}

TEST_F(MainWindowKeyboard, TheHelpBoxCannotBeChangedButItsTextCanBeSelected) {
    focus(helpBox);
    // Both the typed character and Delete try to change the read-only box. settle lets them be
    // handled before the text is compared with the original.
    type(L"x");
    gui::pressKey(VK_DELETE);
    settle();
    EXPECT_EQ(text(helpBox), app::strings::helpBoxText);
    pressWithControl('A');
    // start begins at 1 and end at 0, so if EM_GETSEL wrote nothing, both expectations below would
    // fail. Ctrl+A must select from 0 to the full wide length.
    DWORD start = 1, end = 0;
    SendMessageW(control(helpBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, static_cast<DWORD>(wideText(helpBox).size()));
    pressWithControl('C');
    // GetClipboardData only works while the clipboard is open, so a failed open ends the test
    // here.
    ASSERT_TRUE(OpenClipboard(frame()));
    const HANDLE copied = GetClipboardData(CF_UNICODETEXT);
    const auto* copiedText = static_cast<const wchar_t*>(GlobalLock(copied));
    // If the clipboard holds no Unicode text, GlobalLock yields null. Null is compared as an empty
    // string, so the test fails instead of crashing.
    EXPECT_EQ(std::wstring(copiedText != nullptr ? copiedText : L""), wideText(helpBox));
    GlobalUnlock(copied);
    CloseClipboard();
}

TEST_F(MainWindowKeyboard, ClickingALabelLeavesTheFocusWhereItWas) {
    focus(separatorBox);
    for (const ControlId label : {inputLabel, resultLabel}) {
        RECT rect{};
        GetWindowRect(control(label), &rect);
        // The click lands 5 pixels in from the label's left edge at mid-height, inside the label.
        // Focus must stay on the separator box after clicking each of the two labels.
        gui::clickAt({rect.left + 5, (rect.top + rect.bottom) / 2});
        settle();
        EXPECT_EQ(focused(), separatorBox);
    }
}

}  // namespace
