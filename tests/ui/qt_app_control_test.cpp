#include "ui/qt_app_control.h"

#include "fakes/event_loop_run.h"
#include "fakes/fake_shell.h"
#include "services/message_boxes.h"
#include "ui/qt_dialog_port.h"
#include "ui_test_helpers.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo {
namespace {

using Arguments = std::vector<std::string>;

class QtAppControlTest : public ::testing::Test {
protected:
    static int runInLoop(const std::function<void()>& action) {
        return fakes::runInEventLoop(action, 2000);
    }
    /// Lets timers run for ms milliseconds.
    static void runFor(int ms) {
        fakes::runInEventLoop([] {}, ms);
    }

    void shutDown(int delaySeconds) {
        control.shutdownComputer(delaySeconds, "going down",
                                 [this](const std::string& reason) { refusals.push_back(reason); });
    }

    fakes::FakeShell shell;
    QtAppControl control{shell};
    std::vector<std::string> refusals;
};

TEST_F(QtAppControlTest, ShutdownWaitsItsDelayThenAsksSystemdToPowerOff) {
    shutDown(1);
    runFor(800);
    EXPECT_TRUE(shell.calls.empty());
    runFor(400);
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].target, "systemctl");
    EXPECT_EQ(shell.calls[0].arguments, (Arguments{"poweroff", "--message=going down"}));
    // Ended by the going down itself: no refusal, nothing else tried.
    shell.endRun(0, ProcessOutcome::kNoExitCode);
    runFor(300);
    EXPECT_EQ(shell.calls.size(), 1u);
    EXPECT_TRUE(refusals.empty());
}

// A session that may not power off: the answer is waited for and said.
TEST_F(QtAppControlTest, ARefusedPowerOffTriesTheShutdownCommandThenSaysWhy) {
    shutDown(0);
    runFor(50);
    ASSERT_EQ(shell.calls.size(), 1u);
    shell.endRun(0, 1);
    runFor(300);
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(shell.calls[1].target, "shutdown");
    EXPECT_EQ(shell.calls[1].arguments, (Arguments{"-h", "now", "going down"}));
    EXPECT_TRUE(refusals.empty());
    shell.endRun(1, 1);
    runFor(300);
    EXPECT_EQ(refusals,
              std::vector<std::string>{"the system refused (shutdown ended with code 1)"});

    shell.calls.clear();
    shell.result = shell_result::kFileNotFound;
    shutDown(0);
    runFor(50);
    EXPECT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(refusals.back(), "systemctl is not installed and shutdown is not installed");
}

TEST_F(QtAppControlTest, QuitRunsTheCloseDownOnceAndEndsTheLoop) {
    int closeDowns = 0;
    control.setCloseDown([&] {
        ++closeDowns;
        control.quitProgram(); // a quit asked again from inside the close-down
    });
    const int code = runInLoop([&] {
        control.quitProgram();
        control.quitProgram();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(closeDowns, 1);
    EXPECT_TRUE(control.ending());
}

// What the close-down could not do is on screen when the loop would end:
// the program waits for the user to close it, then ends.
TEST_F(QtAppControlTest, AQuitEndsOnlyOnceTheCloseDownsRefusalIsClosed) {
    QtDialogPort dialogs;
    MessageBoxState state;
    MessageBoxes boxes{state, dialogs, control};
    control.setCloseDown([&] {
        boxes.closingDown();
        boxes.reportError(75, "cannot write /d/Documents/c.xml: Read-only file system", "MutPrscg");
    });
    control.setBeforeExit([&] { boxes.waitForRefusals(); });
    bool shownAtExit = false;
    QTimer::singleShot(300, [&] {
        QWidget* box = testing::shownWindow("frmRefusal");
        shownAtExit = box != nullptr;
        if (box != nullptr) {
            testing::clickChild(box, "cmdOK");
        }
    });
    EXPECT_EQ(runInLoop([&] { control.quitProgram(); }), 0);
    EXPECT_TRUE(shownAtExit);
    EXPECT_FALSE(boxes.refusalsPending());
}

TEST_F(QtAppControlTest, QuitWithoutACloseDownBacksUpTheStore) {
    int backups = 0;
    control.setBackupCustomStore([&] { ++backups; });
    EXPECT_EQ(runInLoop([&] { control.quitProgram(); }), 0);
    EXPECT_EQ(backups, 1);
}

// The runtime-error OK and the box that stopped the start end the program
// unasked: a launcher must not read success.
TEST_F(QtAppControlTest, EndProgramNowSkipsTheCloseDownAndEndsWithFailure) {
    int closeDowns = 0;
    control.setCloseDown([&] { ++closeDowns; });
    EXPECT_EQ(runInLoop([&] { control.endProgramNow(); }), QtAppControl::kFailureStatus);
    EXPECT_NE(QtAppControl::kFailureStatus, 0);
    EXPECT_EQ(closeDowns, 0);
    EXPECT_TRUE(control.ending());
}

TEST_F(QtAppControlTest, AQuitAfterAFailedStartEndsWithFailure) {
    control.startFailed();
    EXPECT_EQ(runInLoop([&] { control.quitProgram(); }), QtAppControl::kFailureStatus);
}

TEST_F(QtAppControlTest, PumpEventsRunsWaitingEvents) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    control.pumpEvents();
    EXPECT_TRUE(ran);
}

TEST_F(QtAppControlTest, QuestionnaireTakesOverOnlyWhenItsCheckSaysSo) {
    EXPECT_FALSE(control.questionnaireTakesOverQuit());
    control.setQuestionnaireCheck([] { return true; });
    EXPECT_TRUE(control.questionnaireTakesOverQuit());
}

} // namespace
} // namespace kelvo
