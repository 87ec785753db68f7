// The contract tests' driver over the Win32 backend: keys and clicks through SendInput and the
// backend's own message handling, texts and carets read from the edit controls.
#include <windows.h>

#include <thread>

#include "app/toolkit/win32/focus.h"
#include "app/toolkit/win32/message_loop.h"
#include "app/toolkit/win32/native_window.h"
#include "tests/app/contract/driver.h"
#include "tests/app/win32/gui_session.h"

namespace driver {

namespace {

// What settle() took from the queue in place of ending the loop; test state only.
std::optional<int> keptStopRequest;

[[nodiscard]] HWND controlOf(toolkit::Window& window, app::ControlId id) {
    return toolkit::win32::controlHandle(window, id);
}

[[nodiscard]] std::wstring wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// The other window of activateAnotherWindow(); test state only.
HWND otherWindow = nullptr;

}  // namespace

int runWithToolkit(int /*argc*/, char** /*argv*/, const std::function<int()>& body) {
    return body();
}

testing::AssertionResult canShowWindows() {
    return gui::displayIsAvailable();
}

void settle(toolkit::Window* window) {
    int quietRounds = 0;
    while (quietRounds < 3) {
        MSG message;
        bool handled = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            handled = true;
            if (message.message == WM_QUIT) {
                keptStopRequest = static_cast<int>(message.wParam);
            } else if (window != nullptr) {
                toolkit::win32::processMessage(*window, message);
            } else {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        quietRounds = handled ? 0 : quietRounds + 1;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

std::optional<int> stopRequest(toolkit::Window& /*window*/) {
    return keptStopRequest;
}

void forgetStopRequest() {
    keptStopRequest.reset();
}

bool isOpen(toolkit::Window& window) {
    return window.frame != nullptr && IsWindow(window.frame);
}

void putText(toolkit::Window& window, app::ControlId box, std::u16string_view text) {
    SetWindowTextW(controlOf(window, box), wide(text).c_str());
    settle(&window);
}

std::u16string shownText(toolkit::Window& window, app::ControlId box) {
    const std::wstring text = gui::windowText(controlOf(window, box));
    return {text.begin(), text.end()};
}

bool boxesKeepLoneCarriageReturns() {
    return true;
}

void press(toolkit::Window& window, Keystroke key) {
    switch (key) {
        case Keystroke::tab:
            gui::pressKey(VK_TAB);
            break;
        case Keystroke::shiftTab:
            gui::pressKey(VK_TAB, gui::Shift::down);
            break;
        case Keystroke::escape:
            gui::pressKey(VK_ESCAPE);
            break;
        case Keystroke::enter:
            gui::pressKey(VK_RETURN);
            break;
        case Keystroke::f1:
            gui::pressKey(VK_F1);
            break;
        case Keystroke::space:
            gui::pressKey(VK_SPACE);
            break;
        case Keystroke::undo:
            gui::pressWithControl('Z');
            break;
    }
    settle(&window);
}

void focus(toolkit::Window& window, app::ControlId control) {
    const HWND handle = controlOf(window, control);
    SetFocus(handle);
    SendMessageW(handle, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    settle(&window);
}

std::optional<app::ControlId> focusedControl(toolkit::Window& window) {
    return toolkit::win32::focusedControl(window);
}

void setVisible(toolkit::Window& window, app::ControlId control, bool visible) {
    ShowWindow(controlOf(window, control), visible ? SW_SHOW : SW_HIDE);
    settle(&window);
}

void click(toolkit::Window& window, app::ControlId button) {
    SendMessageW(controlOf(window, button), BM_CLICK, 0, 0);
    settle(&window);
}

void chooseMenuItem(toolkit::Window& window, std::size_t item) {
    PostMessageW(window.frame, WM_COMMAND,
                 static_cast<WPARAM>(toolkit::win32::menuItemIdentifier(item)), 0);
    settle(&window);
}

CaretPlace caretPlace(toolkit::Window& window, app::ControlId box) {
    const HWND control = controlOf(window, box);
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(control));
    DWORD start = 0, end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    RECT client{};
    GetClientRect(control, &client);
    // The top of the character's cell; -1 (all bits) for a character outside the text.
    const auto lineTopOf = [control](DWORD character) {
        return static_cast<short>(HIWORD(SendMessageW(control, EM_POSFROMCHAR, character, 0)));
    };
    const short endTop = length > 0 ? lineTopOf(length - 1) : 0;
    return {
        .atEnd = start == length && end == length,
        .endInView = endTop >= 0 && endTop < client.bottom,
        .startInView = SendMessageW(control, EM_GETFIRSTVISIBLELINE, 0, 0) == 0,
        .canUndo = SendMessageW(control, EM_CANUNDO, 0, 0) != 0,
    };
}

void activateAnotherWindow(toolkit::Window& window) {
    otherWindow = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(otherWindow, nullptr);
    SetForegroundWindow(otherWindow);
    settle(&window);
    ASSERT_EQ(GetForegroundWindow(), otherWindow);
}

void returnToWindow(toolkit::Window& window) {
    SetForegroundWindow(window.frame);
    settle(&window);
    if (otherWindow != nullptr) {
        DestroyWindow(otherWindow);
        otherWindow = nullptr;
        settle(&window);
    }
}

bool takesInput(toolkit::Window& window) {
    return IsWindowEnabled(window.frame) != FALSE;
}

std::optional<SeenMessageBox> watchMessageBox(toolkit::Window& window,
                                              const std::function<void()>& open,
                                              std::chrono::milliseconds patience) {
    std::optional<SeenMessageBox> seen;
    const DWORD uiThread = GetCurrentThreadId();
    // Another thread watches, because a box runs its own modal loop on this one until closed.
    std::thread watcher([&seen, &window, uiThread, patience] {
        HWND box = nullptr;
        if (!gui::waitUntil([&] { return (box = gui::findMessageBox(uiThread)) != nullptr; },
                            patience)) {
            return;
        }
        const gui::MessageBoxLook look = gui::lookAt(box);
        const std::wstring okText = gui::windowText(GetDlgItem(box, IDOK));
        seen = SeenMessageBox{
            .text = {look.text.begin(), look.text.end()},
            .caption = {look.caption.begin(), look.caption.end()},
            .buttonCount = look.buttonCount,
            .hasOkButton = look.hasOkButton,
            .hasIcon = look.hasIcon,
            .hasOwner = look.hasOwner,
            .mainWindowTookInput = takesInput(window),
            .okButtonText = {okText.begin(), okText.end()},
        };
        gui::pressOk(box);
    });
    open();
    watcher.join();
    settle(&window);
    return seen;
}

}  // namespace driver
