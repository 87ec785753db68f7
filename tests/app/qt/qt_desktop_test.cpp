// The native window in Wayland sessions, each test started by its ctest entry under a compositor
// of its own (under_weston.sh): with only Wayland, where Qt draws the frame and the compositor
// places the window, and with an X display beside it, where the program runs on X.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "app/toolkit/qt/frame_extents.h"
#include "app/toolkit/qt/native_window.h"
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

TEST_F(QtWindowOnWayland, MessageBoxesStayWithTheWindowAndHoldTheWholeProgram) {
    struct Seen {
        bool withTheWindow = false;
        bool applicationModal = false;
        bool ownedByAWidget = true;
    };
    std::optional<Seen> seen;
    // The box runs its own loop until closed, so it is looked at from a timer inside that loop.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen =
            Seen{.withTheWindow = box->windowHandle()->transientParent() == frame().windowHandle(),
                 .applicationModal = box->windowModality() == Qt::ApplicationModal,
                 .ownedByAWidget = box->parentWidget() != nullptr};
        watcher.stop();
        box->done(QMessageBox::Ok);
    });
    watcher.start();
    driver::chooseMenuItem(window(), 0);  // 帮助
    ASSERT_TRUE(seen.has_value()) << "no message box";
    EXPECT_TRUE(seen->withTheWindow);
    EXPECT_TRUE(seen->applicationModal);
    EXPECT_FALSE(seen->ownedByAWidget);
}

TEST(QtInAWaylandSessionWithAnXDisplay, RunsOnX) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

}  // namespace
