// The contract tests' driver over the Win32 backend: keys and clicks through SendInput and the
// backend's own message handling, texts and carets read from the edit controls.
#include <windows.h>
// initguid.h makes oleacc.h define the GUIDs used here.
#include <initguid.h>
#include <oleacc.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include "app/toolkit/win32/focus.h"
#include "app/toolkit/win32/message_loop.h"
#include "app/toolkit/win32/native_window.h"
#include "tests/app/contract/driver.h"
#include "tests/app/win32/gui_session.h"

namespace driver {

namespace {

// WM_SYSTIMER, which windows.h does not name: the timers that the system runs for a window.
constexpr UINT systemTimer = 0x0118;

// Both WM_TIMER and the system's own timer messages count as ticks.
[[nodiscard]] bool isTimerTick(UINT message) noexcept {
    return message == WM_TIMER || message == systemTimer;
}

[[nodiscard]] HWND controlOf(toolkit::Window& window, app::ControlId id) {
    return toolkit::win32::controlHandle(window, id);
}

// Each UTF-16 unit becomes one 16-bit wchar_t, so surrogate pairs pass through unchanged.
[[nodiscard]] std::wstring wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// The other window of activateAnotherWindow(); test state only.
HWND otherWindow = nullptr;

// A key that the program and the message box ignore, sent after the input of a test: once the
// window's thread has taken its release from the queue, everything sent before it has been
// handled, since a thread takes input in the order it came.
constexpr WORD inputMarker = VK_F24;
// Set on the window's thread by the hook below, read by the test's other thread; test state only.
std::atomic<bool> markerTaken{false};

// Called for each message a GetMessage or PeekMessage takes from the hooked thread's queue; only a
// removal of the marker's key release counts, so a PM_NOREMOVE peek does not.
LRESULT CALLBACK noteMarker(int code, WPARAM removal, LPARAM messageAddress) {
    const auto& message = *reinterpret_cast<const MSG*>(messageAddress);
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == WM_KEYUP &&
        message.wParam == inputMarker) {
        markerTaken = true;
    }
    // Every message is passed on unchanged; the hook only observes.
    return CallNextHookEx(nullptr, code, removal, messageAddress);
}

struct Unhook {
    void operator()(HHOOK hook) const noexcept { UnhookWindowsHookEx(hook); }
};
using HookPtr = std::unique_ptr<std::remove_pointer_t<HHOOK>, Unhook>;

// Watches the calling thread's queue for the marker, whatever loop takes from it.
[[nodiscard]] HookPtr watchForMarker() {
    // Cleared before hooking, so a marker taken during an earlier watch does not count; a failed
    // SetWindowsHookExW gives a null pointer that watchMessageBox checks.
    markerTaken = false;
    return HookPtr{SetWindowsHookExW(WH_GETMESSAGE, noteMarker, nullptr, GetCurrentThreadId())};
}

// Maps each contract keystroke to one synthetic key press; the keypad Enter needs its own helper.
void pressKey(Keystroke key) {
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
        case Keystroke::keypadEnter:
            gui::pressKeypadEnter();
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
        case Keystroke::selectLeft:
            gui::pressKey(VK_LEFT, gui::Shift::down);
            break;
        case Keystroke::selectAll:
            gui::pressWithControl('A');
            break;
        case Keystroke::copy:
            gui::pressWithControl('C');
            break;
        case Keystroke::paste:
            gui::pressWithControl('V');
            break;
    }
}

// Whether the platform keeps names given to windows; Wine's annotation service answers
// E_NOTIMPL, and there the boxes keep the names the platform derives itself.
[[nodiscard]] bool annotationServiceWorks(HWND anyWindow) {
    void* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, &services))) {
        return false;
    }
    auto* propertyServices = static_cast<IAccPropServices*>(services);
    // Setting a name on the client object of a window is the probe; its result alone decides the
    // answer.
    const HRESULT named = propertyServices->SetHwndPropStr(
        anyWindow, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, L"probe");
    MSAAPROPID names[] = {PROPID_ACC_NAME};
    // The probe name is cleared at once, whether or not setting it succeeded, so the window keeps
    // no name from the probe.
    propertyServices->ClearHwndProps(anyWindow, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     names, 1);
    propertyServices->Release();
    return SUCCEEDED(named);
}

// No exit code of the program's.
constexpr int notStopped = std::numeric_limits<int>::min();

// Posting quit with notStopped ends the event loop and tells pressAndRunEventLoop that the time
// ran out.
void CALLBACK stopLoop(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
    PostQuitMessage(notStopped);
}

// A window of the test's own that the clipboard can name as its owner: with none, the clipboard
// takes no data.
[[nodiscard]] HWND clipboardOwner() {
    // Created on first use as a message-only window and kept for the rest of the run.
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"clipboard", 0, 0, 0, 0, 0,
                                              HWND_MESSAGE, nullptr, nullptr, nullptr);
    return owner;
}

// The middle of a control, on the screen.
[[nodiscard]] POINT middleOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

struct StrangerSearch {
    HWND frame = nullptr;
    HWND found = nullptr;
};

// Callback of EnumThreadWindows; returning FALSE stops the enumeration at the first match.
BOOL CALLBACK findStranger(HWND candidate, LPARAM state) {
    auto& search = *reinterpret_cast<StrangerSearch*>(state);
    if (IsWindowVisible(candidate) && candidate != search.frame && candidate != otherWindow &&
        gui::className(candidate) != L"#32770") {
        search.found = candidate;
        return FALSE;
    }
    return TRUE;
}

// A visible window of the thread that is neither the main window, nor the other window of
// activateAnotherWindow, nor a message box; null when there is none.
[[nodiscard]] HWND unexpectedWindow(DWORD thread, HWND frame) {
    StrangerSearch search{.frame = frame};
    EnumThreadWindows(thread, findStranger, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

// The Win32 backend needs no set-up around the tests, so the body runs directly.
int runWithToolkit(int /*argc*/, char** /*argv*/, const std::function<int()>& body) {
    return body();
}

testing::AssertionResult canShowWindows() {
    return gui::displayIsAvailable();
}

// Drains the queue, then waits up to 10 ms for more; it returns only after three rounds in a row
// handled nothing but timer ticks, so at least three waits pass quietly.
void settle(toolkit::Window* window) {
    int quietRounds = 0;
    while (quietRounds < 3) {
        MSG message;
        bool handled = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Timers tick for as long as they run (Wine polls for the mouse leaving a control
            // every 10 ms while the pointer is over it): they never make the window unsettled.
            handled = handled || !isTimerTick(message.message);
            // A WM_QUIT is removed but not dispatched, so it cannot end anything during a test.
            if (message.message == WM_QUIT) {
                continue;
            }
            // With a window, messages go through the backend's processMessage; without one they
            // are translated and dispatched plainly.
            if (window != nullptr) {
                toolkit::win32::processMessage(*window, message);
            } else {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        // Any message other than a timer tick starts the count of quiet rounds again.
        quietRounds = handled ? 0 : quietRounds + 1;
        // The wait ends early when input arrives, so 10 ms is an upper bound per round.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool isOpen(toolkit::Window& window) {
    return window.frame != nullptr && IsWindow(window.frame);
}

void putText(toolkit::Window& window, app::ControlId box, std::u16string_view text) {
    // The whole text is replaced at once, not typed key by key.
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
    pressKey(key);
    settle(&window);
}

void type(toolkit::Window& window, std::u16string_view characters) {
    gui::typeText(wide(characters));
    settle(&window);
}

void putOnClipboard(std::u16string_view text) {
    const std::wstring characters = wide(text);
    // The size includes the terminating null: 3 characters take 8 bytes.
    const std::size_t bytes = (characters.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    std::memcpy(GlobalLock(memory), characters.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(clipboardOwner()));
    EmptyClipboard();
    // On success the clipboard owns the memory; only on failure is it freed here.
    const bool handedOver = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!handedOver) {
        GlobalFree(memory);
    }
    ASSERT_TRUE(handedOver) << "the clipboard took no text";
}

void emptyClipboard() {
    ASSERT_TRUE(OpenClipboard(clipboardOwner()));
    EmptyClipboard();
    CloseClipboard();
}

std::u16string clipboardText() {
    if (!OpenClipboard(clipboardOwner())) {
        // A marker string rather than an empty one, so a failed open differs from an empty
        // clipboard in a test message.
        return u"(clipboard not open)";
    }
    std::u16string text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::wstring_view view(characters);
            text.assign(view.begin(), view.end());
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::optional<int> pressAndRunEventLoop(toolkit::Window& window, Keystroke key,
                                        std::chrono::milliseconds patience) {
    pressKey(key);
    // A thread timer without a window calls stopLoop after patience, so a key that does not end
    // the loop still lets the call return.
    const UINT_PTR guard = SetTimer(nullptr, 0, static_cast<UINT>(patience.count()), stopLoop);
    const int exitCode = toolkit::runEventLoop(window);
    KillTimer(nullptr, guard);
    settle(&window);
    // Empty when the timer ended the loop; otherwise the exit code that the key caused.
    return exitCode == notStopped ? std::nullopt : std::optional{exitCode};
}

void focus(toolkit::Window& window, app::ControlId control) {
    const HWND handle = controlOf(window, control);
    SetFocus(handle);
    // 0x7FFFFFFF as both start and end lies past any text, so the edit control puts the caret at
    // the end.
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
    // BM_CLICK is sent, not posted, so the click is handled before settle starts.
    SendMessageW(controlOf(window, button), BM_CLICK, 0, 0);
    settle(&window);
}

// point is an offset from the control's top-left corner on the screen.
void clickAt(toolkit::Window& window, app::ControlId control, app::Point point) {
    RECT place{};
    GetWindowRect(controlOf(window, control), &place);
    gui::clickAt({place.left + point.x, place.top + point.y});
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
    // An empty text gives endTop 0, which counts as in view; for a text of length 5, the cell of
    // character 4 is asked.
    const short endTop = length > 0 ? lineTopOf(length - 1) : 0;
    return {
        .atEnd = start == length && end == length,
        .endInView = endTop >= 0 && endTop < client.bottom,
        .startInView = SendMessageW(control, EM_GETFIRSTVISIBLELINE, 0, 0) == 0,
        .canUndo = SendMessageW(control, EM_CANUNDO, 0, 0) != 0,
    };
}

Placement placementOf(toolkit::Window& window, app::ControlId control) {
    const HWND handle = controlOf(window, control);
    RECT rect{};
    GetWindowRect(handle, &rect);
    // Both corners are converted from the screen to the parent's client coordinates; the RECT is
    // passed as two POINTs in a row.
    MapWindowPoints(HWND_DESKTOP, GetParent(handle), reinterpret_cast<POINT*>(&rect), 2);
    return {.place = {rect.left, rect.top},
            .size = {rect.right - rect.left, rect.bottom - rect.top}};
}

app::Size outerSize(toolkit::Window& window) {
    RECT outer{};
    GetWindowRect(window.frame, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

std::vector<app::ControlId> stackingOrder(toolkit::Window& window) {
    std::vector<app::ControlId> stacked;
    // GW_CHILD then GW_HWNDNEXT walks the children from the top of the z-order down; children that
    // map to no control id are skipped.
    for (HWND child = GetWindow(window.frame, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (const auto id = toolkit::win32::controlOfHandle(window, child)) {
            stacked.push_back(*id);
        }
    }
    return stacked;
}

SeenMenu menuOf(toolkit::Window& window) {
    const auto itemsOf = [](HMENU menu) {
        std::vector<SeenMenuItem> items;
        for (int index = 0; index < GetMenuItemCount(menu); ++index) {
            // Texts longer than 63 characters are cut to 63 plus the null.
            wchar_t text[64] = {};
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU | MIIM_STRING | MIIM_CHECKMARKS;
            info.dwTypeData = text;
            info.cch = 64;
            // TRUE means that index is a position in the menu, not a command identifier.
            GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &info);
            const std::wstring_view shown(text);
            items.push_back({
                .text = {shown.begin(), shown.end()},
                .enabled = (info.fState & (MFS_DISABLED | MFS_GRAYED)) == 0,
                .checkable = (info.fState & MFS_CHECKED) != 0 ||
                             (info.fType & MFT_RADIOCHECK) != 0 || info.hbmpChecked != nullptr,
                .hasShortcut = shown.find(L'&') != std::wstring_view::npos ||
                               shown.find(L'\t') != std::wstring_view::npos,
                .opensMenu = info.hSubMenu != nullptr,
            });
        }
        return items;
    };
    SeenMenu seen;
    const HMENU bar = GetMenu(window.frame);
    if (bar == nullptr) {
        return seen;
    }
    seen.bar = itemsOf(bar);
    // Only the drop-down of the bar's first item is read.
    if (const HMENU dropDown = GetSubMenu(bar, 0)) {
        seen.dropDown = itemsOf(dropDown);
    }
    return seen;
}

std::vector<SeenIconImage> iconOf(toolkit::Window& window) {
    std::vector<SeenIconImage> images;
    // The big icon is asked for first, then the small one; a kind the window has not set is
    // skipped.
    for (const int kind : {ICON_BIG, ICON_SMALL}) {
        const auto icon = reinterpret_cast<HICON>(
            SendMessageW(window.frame, WM_GETICON, static_cast<WPARAM>(kind), 0));
        ICONINFO info{};
        if (icon == nullptr || !GetIconInfo(icon, &info)) {
            continue;
        }
        BITMAP colour{};
        if (GetObjectW(info.hbmColor, sizeof colour, &colour) != 0) {
            images.push_back(
                {.size = {colour.bmWidth, colour.bmHeight}, .bitsPerPixel = colour.bmBitsPixel});
        }
        // GetIconInfo creates copies of both bitmaps, which the caller must delete.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    return images;
}

std::optional<std::u16string> accessibleName(toolkit::Window& window, app::ControlId control) {
    // Returns nullopt when names cannot be set on this platform, so names the platform derives
    // itself are not taken for names the program gave.
    if (!annotationServiceWorks(controlOf(window, app::ControlId::helpBox))) {
        return std::nullopt;
    }
    void* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(controlOf(window, control),
                                          static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          &object))) {
        return u"(no accessible object)";
    }
    auto* accessible = static_cast<IAccessible*>(object);
    VARIANT self;
    VariantInit(&self);
    // VT_I4 with CHILDID_SELF asks for the name of the object itself, not of a child.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::u16string result = u"(no name)";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        const std::wstring_view said(name);
        result.assign(said.begin(), said.end());
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

// The window is kept in otherWindow, so returnToWindow can destroy it and findStranger can skip
// it.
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
    // The other window is destroyed only after the frame is back in the foreground, then the queue
    // is settled again.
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
    std::wstring unexpected;
    const DWORD uiThread = GetCurrentThreadId();
    const HWND frame = window.frame;
    const POINT inputBox = middleOf(controlOf(window, app::ControlId::inputBox));
    const POINT encodeButton = middleOf(controlOf(window, app::ControlId::encodeButton));
    // The hook sits on this UI thread before the box opens, so the marker is still seen when the
    // box's modal loop takes it.
    const HookPtr marker = watchForMarker();
    // Starts true, so a run in which no box came up does not also report unhandled input.
    bool inputHandled = true;
    // Another thread watches, because a box runs its own modal loop on this one until closed.
    std::thread watcher([&] {
        HWND box = nullptr;
        HWND stranger = nullptr;
        // Polls until a box or another visible window of the UI thread appears, or until patience
        // runs out.
        const bool cameUp = gui::waitUntil(
            [&] {
                box = gui::findMessageBox(uiThread);
                stranger = unexpectedWindow(uiThread, frame);
                return box != nullptr || stranger != nullptr;
            },
            patience);
        // A stranger takes precedence over a box found in the same poll; its class is kept for the
        // failure message, and no box is recorded.
        if (stranger != nullptr) {
            // Whatever it is, it would keep the test waiting for a user.
            unexpected = gui::className(stranger);
            PostMessageW(stranger, WM_CLOSE, 0, 0);
            return;
        }
        if (!cameUp) {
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
            .mainWindowTookInput = IsWindowEnabled(frame) != FALSE,
            .okButtonText = {okText.begin(), okText.end()},
        };
        // Out of the way, so that the clicks land on the main window, not on the box.
        SetWindowPos(box, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A click in the input box, a typed x and a click on encode are sent while the box is up;
        // the marker then follows them.
        gui::clickAt(inputBox);
        gui::typeText(L"x");
        gui::clickAt(encodeButton);
        gui::pressKey(inputMarker);
        // The marker's removal shows that the UI thread has taken every earlier input from its
        // queue inside the box's modal loop.
        inputHandled = gui::waitUntil([] { return markerTaken.load(); }, patience);
        // Closing the box ends its modal loop, which lets open() on the UI thread return.
        gui::pressOk(box);
    });
    // open() blocks in the box's modal loop on this thread until the watcher closes the box, or
    // returns when no box comes.
    open();
    watcher.join();
    // Handles whatever the box's closing left in the queue before the checks.
    settle(&window);
    EXPECT_TRUE(marker != nullptr && inputHandled)
        << "the window's thread did not take the clicks and keys sent while the box was open";
    EXPECT_TRUE(unexpected.empty())
        << "a window of class " << std::string(unexpected.begin(), unexpected.end())
        << " was open where a message box was awaited";
    return seen;
}

}  // namespace driver
