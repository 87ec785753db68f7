// The native window on the desktops that Linux users run, each started by its ctest entry under
// the display server it needs (tests/app/qt/under_weston.sh): a Wayland-only session, where Qt
// draws the frame and the compositor places the window.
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
    EXPECT_GT(frame().windowHandle()->frameMargins().top(), 0);
    EXPECT_EQ(frame().frameGeometry().size(), QSize(286, 390));
}

TEST_F(QtWindowOnWayland, StaysAtItsSizeWhenAskedToMaximise) {
    // What the title bar's maximise button and a double click on it ask for.
    frame().windowHandle()->setWindowStates(Qt::WindowMaximized);
    for (int round = 0; round < 20; ++round) {
        settle();
    }
    EXPECT_EQ(frame().frameGeometry().size(), QSize(286, 390));
    EXPECT_FALSE(frame().isMaximized());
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

}  // namespace
