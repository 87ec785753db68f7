/*
 * Implements the gui helpers in two ways: synthetic keyboard and mouse events go through
 * SendInput, and message boxes are read from outside by enumerating windows. Every input helper
 * builds a vector of INPUT records and passes it to send, which fails the running test if Windows
 * accepts fewer than all of them. The enumeration callbacks return their results through small
 * structs passed as LPARAM. ChildSurvey gathers every child window, and BoxSearch keeps the first
 * visible dialog-class window. lookAt turns the children's classes, styles and texts into a
 * MessageBoxLook.
 */
#include "tests/app/win32/gui_session.h"

#include <thread>
#include <vector>

namespace gui {

namespace {

// Wine's ntdll exports wine_get_version, which native Windows does not have, so finding that
// export is the test for running under Wine.
[[nodiscard]] bool runsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

[[nodiscard]] INPUT keyInput(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

// SendInput returns how many events it inserted. An ASSERT inside this void helper only leaves
// send itself: the caller goes on, but the test is already marked failed.
void send(std::vector<INPUT> inputs) {
    const UINT sent =
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), static_cast<int>(sizeof(INPUT)));
    ASSERT_EQ(sent, inputs.size()) << "SendInput was refused";
}

struct ChildSurvey {
    std::vector<HWND> children;
};

// Returning TRUE lets EnumChildWindows walk every descendant, not just the direct children, so
// nested controls are collected too.
BOOL CALLBACK collectChild(HWND child, LPARAM survey) {
    reinterpret_cast<ChildSurvey*>(survey)->children.push_back(child);
    return TRUE;
}

struct BoxSearch {
    HWND found = nullptr;
};

// Returning FALSE stops the enumeration at the first visible window of the dialog class. If the
// thread has several boxes, the first one in enumeration order wins.
BOOL CALLBACK findBox(HWND window, LPARAM search) {
    if (IsWindowVisible(window) && className(window) == L"#32770") {
        reinterpret_cast<BoxSearch*>(search)->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

testing::AssertionResult displayIsAvailable() {
    // On native Windows this always passes. Under Wine it passes whenever DISPLAY is set, because
    // with no buffer the call returns the size it would need, and that size counts the terminator.
    if (!runsUnderWine() || GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) > 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "DISPLAY is not set: the window tests need an X display under Wine "
              "(scripts/xvfb.sh starts Xvfb and exports DISPLAY)";
}

void pressKey(WORD virtualKey, Shift shift) {
    std::vector<INPUT> inputs;
    // Shift goes down before the key and comes up after it, so it is held across both the press
    // and the release.
    if (shift == Shift::down) {
        inputs.push_back(keyInput(VK_SHIFT, 0));
    }
    inputs.push_back(keyInput(virtualKey, 0));
    inputs.push_back(keyInput(virtualKey, KEYEVENTF_KEYUP));
    if (shift == Shift::down) {
        inputs.push_back(keyInput(VK_SHIFT, KEYEVENTF_KEYUP));
    }
    send(inputs);
}

void pressKeypadEnter() {
    send({keyInput(VK_RETURN, KEYEVENTF_EXTENDEDKEY),
          keyInput(VK_RETURN, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP)});
}

void pressWithControl(WORD virtualKey) {
    send({keyInput(VK_CONTROL, 0), keyInput(virtualKey, 0), keyInput(virtualKey, KEYEVENTF_KEYUP),
          keyInput(VK_CONTROL, KEYEVENTF_KEYUP)});
}

void pressWithAlt(WORD virtualKey) {
    send({keyInput(VK_MENU, 0), keyInput(virtualKey, 0), keyInput(virtualKey, KEYEVENTF_KEYUP),
          keyInput(VK_MENU, KEYEVENTF_KEYUP)});
}

// Each UTF-16 unit becomes its own KEYEVENTF_UNICODE down/up pair, with the unit in wScan. A
// surrogate pair therefore arrives as two consecutive units, and the receiving control joins them
// into one character.
void typeText(std::wstring_view characters) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : characters) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wScan = unit;
        down.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT up = down;
        up.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(down);
        inputs.push_back(up);
    }
    send(inputs);
}

void clickAt(POINT screenPoint) {
    // Absolute mouse positions run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // The screen's last pixel maps to 65535. For example, on a 1920-wide screen x 0 gives 0, x
    // 1919 gives 65535, and x 960 gives MulDiv(960, 65535, 1919) = 32785.
    move.mi.dx = MulDiv(screenPoint.x, 65535, width - 1);
    move.mi.dy = MulDiv(screenPoint.y, 65535, height - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The press and release copy the move's coordinates but drop MOUSEEVENTF_MOVE, so they act
    // wherever the move left the cursor.
    INPUT down = move, up = move;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    send({move, down, up});
}

// The condition is checked before each deadline test, so it always runs at least once, and a
// condition that already holds returns true even with a zero timeout. Checks are spaced 20 ms
// apart.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::wstring windowText(HWND window) {
    // The buffer has one extra unit for the terminator that GetWindowTextW writes. The string is
    // then cut to the count actually copied, so an over-estimated length leaves no trailing nulls.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring className(HWND window) {
    // Names longer than 63 units are cut short; the classes compared in this file ("#32770",
    // "Button", "Static") all fit.
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    return std::wstring(name, static_cast<std::size_t>(length));
}

HWND findMessageBox(DWORD threadId) {
    BoxSearch search;
    EnumThreadWindows(threadId, findBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

MessageBoxLook lookAt(HWND messageBox) {
    MessageBoxLook look;
    look.caption = windowText(messageBox);
    // The struct defaults hasOwner to true; it is overwritten here with whether the box really has
    // an owner window.
    look.hasOwner = GetWindow(messageBox, GW_OWNER) != nullptr;
    ChildSurvey survey;
    EnumChildWindows(messageBox, collectChild, reinterpret_cast<LPARAM>(&survey));
    for (const HWND child : survey.children) {
        const std::wstring kind = className(child);
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        // Only visible buttons raise buttonCount, so hidden buttons in the box do not count.
        if (kind == L"Button" && IsWindowVisible(child)) {
            ++look.buttonCount;
            look.hasOkButton = look.hasOkButton || GetDlgCtrlID(child) == IDOK;
        } else if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
            look.hasIcon = look.hasIcon ||
                           (IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0);
        } else if (kind == L"Static" && IsWindowVisible(child)) {
            look.text += windowText(child);
        }
    }
    return look;
}

void pressOk(HWND messageBox) {
    // Posted rather than sent, so the caller does not wait while the box's own thread handles the
    // press and closes the box.
    PostMessageW(messageBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

}  // namespace gui
