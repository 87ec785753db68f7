// The native window in Wayland sessions, each test started by its ctest entry under a compositor
// of its own (under_weston.sh): with only Wayland, where Qt draws the frame and the compositor
// places the window, and with an X display beside it, where the program runs on X.
#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <vector>

#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/x11_display.h"
#include "tests/app/contract/window_test.h"

namespace {

using namespace std::chrono_literals;

class QtWindowOnWayland : public contract::WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(toolkit::qt::onWayland())
            << "runs on " << QGuiApplication::platformName().toStdString();
        WindowTest::SetUp();
    }
    [[nodiscard]] QMainWindow& frame() { return *window().frame; }
};

TEST_F(QtWindowOnWayland, OpensAtItsOuterSizeWithTheTitleBarThatQtDraws) {
    const QWindow& surface = *frame().windowHandle();
    EXPECT_GT(surface.frameMargins().top(), 0);
    EXPECT_EQ(frame().frameGeometry().size(), QSize(286, 390));
    // A minimum size equal to the maximum is what tells the compositor that the window can be
    // neither resized nor maximised.
    EXPECT_EQ(surface.minimumSize(), surface.size());
    EXPECT_EQ(surface.maximumSize(), surface.size());
}

TEST_F(QtWindowOnWayland, KeepsItsSizeWhenAskedToMaximise) {
    // What the maximise button of Qt's title bar asks for.
    frame().windowHandle()->setWindowStates(Qt::WindowMaximized);
    for (int round = 0; round < 20 && !frame().isMaximized(); ++round) {
        settle();
    }
    for (int round = 0; round < 20 && frame().isMaximized(); ++round) {
        settle();
    }
    EXPECT_FALSE(frame().isMaximized());
    EXPECT_EQ(frame().frameGeometry().size(), QSize(286, 390));
    EXPECT_EQ(frame().minimumSize(), frame().maximumSize());
}

// Notes the window that each message box is tied to as it is shown.
class MessageBoxTies : public QObject {
public:
    MessageBoxTies() { QApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = qobject_cast<QMessageBox*>(watched);
            box != nullptr && event->type() == QEvent::Show) {
            tiedTo.push_back(box->windowHandle()->transientParent());
        }
        return false;
    }

    std::vector<const QWindow*> tiedTo;
};

TEST_F(QtWindowOnWayland, MessageBoxesStayWithTheWindowAndHoldTheWholeProgram) {
    const MessageBoxTies ties;
    const auto seen = driver::watchMessageBox(
        window(), [this] { driver::chooseMenuItem(window(), 0); }, 10s);
    ASSERT_TRUE(seen.has_value());
    EXPECT_FALSE(seen->hasOwner);
    EXPECT_FALSE(seen->mainWindowTookInput);
    EXPECT_EQ(ties.tiedTo, std::vector<const QWindow*>{frame().windowHandle()});
}

TEST(QtInAWaylandSessionWithAnXDisplay, RunsOnX) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
}

}  // namespace
