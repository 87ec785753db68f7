/*
 * Implements the toolkit verbs over in-memory state. Verbs without a window read and write the one
 * shared Desktop, while box verbs log each call on the Window before they change its text. Tests
 * call resetDesktop between cases, because the static Desktop otherwise carries values from one
 * test into the next.
 */
#include "tests/app/fake_toolkit.h"

namespace fake {

Desktop& desktop() {
    // The verbs that take no window can reach the fake's state only through this one object.
    static Desktop theDesktop;
    return theDesktop;
}

void resetDesktop() {
    // Assigning a default Desktop also drops any whileMessageBoxOpen hook a test left behind.
    desktop() = Desktop{};
}

}  // namespace fake

namespace toolkit {

void WindowDeleter::operator()(Window* window) const noexcept {
    std::default_delete<Window>{}(window);
}

app::Size primaryScreenSize() {
    return fake::desktop().screen;
}

app::Size sizeOnScreen(app::Size size) {
    const int scale = fake::desktop().scale;
    // With scale 2, a 286 by 390 definition becomes 572 by 780 screen pixels.
    return {size.width * scale, size.height * scale};
}

WindowPtr createMainWindow(const app::WindowDefinition& /*definition*/, app::Point topLeft) {
    // An empty pointer lets a test drive the caller's creation-failure path; windowCreatedAt is
    // left untouched.
    if (!fake::desktop().windowCanBeCreated) {
        return {};
    }
    fake::desktop().windowCreatedAt = topLeft;
    return WindowPtr{std::make_unique<Window>().release()};
}

void showMainWindow(Window& /*window*/) {
    fake::desktop().windowShown = true;
}

int runEventLoop(Window& /*window*/) {
    fake::desktop().loopRan = true;
    return fake::desktop().loopExitCode;
}

text::ByteText readBoxText(Window& window, app::ControlId box) {
    // The call is logged before the box is read, so calls also holds reads, with empty text.
    window.calls.push_back({Window::Verb::read, box, {}});
    return window.box(box);
}

void setBoxText(Window& window, app::ControlId box, const text::ByteText& text) {
    window.calls.push_back({Window::Verb::set, box, text});
    window.box(box) = text;
}

void appendBoxText(Window& window, app::ControlId box, const text::ByteText& text) {
    window.calls.push_back({Window::Verb::append, box, text});
    window.box(box) = text::concatText(window.box(box), text);
}

void showMessageBox(const text::ByteText& message, const text::ByteText& caption,
                    MessageIcon icon) {
    fake::desktop().messages.push_back({message, caption, icon});
    // The hook runs after the message is recorded, so a report made from inside it already finds
    // the first box in messages.
    if (fake::desktop().whileMessageBoxOpen) {
        fake::desktop().whileMessageBoxOpen();
    }
}

void endProcess(int exitCode) {
    // Throwing instead of exiting unwinds back to the test, which catches ProcessEnd and checks
    // its code.
    throw fake::ProcessEnd{exitCode};
}

}  // namespace toolkit
