#include "ui/qt_app_control.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>

namespace kelvo {

namespace {

// How often a started power-off is asked whether it has answered.
constexpr int kPowerOffPollMs = 100;

std::string notStartedReason(const std::string& program, int result) {
    switch (result) {
    case shell_result::kFileNotFound:
        return program + " is not installed";
    case shell_result::kAccessDenied:
        return "kelvo may not run " + program;
    default:
        return program + " could not be started";
    }
}

} // namespace

struct QtAppControl::PowerOff {
    std::vector<std::pair<std::string, std::vector<std::string>>> commands;
    std::size_t next = 0;
    // The system's own refusal, when a command ran and said no.
    std::string refusal;
    // Why the commands that did not run did not.
    std::string notStarted;
    std::function<void(const std::string&)> refused;
};

QtAppControl::QtAppControl(Shell& shell) : m_shell(shell) {}

void QtAppControl::setBackupCustomStore(std::function<void()> backup) {
    m_backup = std::move(backup);
}

void QtAppControl::setCloseDown(std::function<void()> closeDown) {
    m_closeDown = std::move(closeDown);
}

void QtAppControl::setBeforeExit(std::function<void()> beforeExit) {
    m_beforeExit = std::move(beforeExit);
}

void QtAppControl::setQuestionnaireCheck(std::function<bool()> check) {
    m_questionnaireCheck = std::move(check);
}

void QtAppControl::pumpEvents() {
    QCoreApplication::processEvents();
}

void QtAppControl::backupCustomStore() {
    if (m_backup) {
        m_backup();
    }
}

bool QtAppControl::questionnaireTakesOverQuit() {
    return m_questionnaireCheck && m_questionnaireCheck();
}

void QtAppControl::quitProgram() {
    // The close-down may pump events or show boxes that ask to quit again.
    if (m_closingDown) {
        return;
    }
    m_closingDown = true;
    if (m_closeDown) {
        m_closeDown();
    } else {
        backupCustomStore();
    }
    if (m_beforeExit) {
        m_beforeExit();
    }
    m_ending = true;
    QCoreApplication::exit(m_startFailed ? kFailureStatus : 0);
}

void QtAppControl::endProgramNow() {
    m_ending = true;
    // Never asked for by the user: a launcher must not read success.
    QCoreApplication::exit(kFailureStatus);
}

void QtAppControl::shutdownComputer(int delaySeconds, const std::string& comment,
                                    std::function<void(const std::string&)> refused) {
    auto job = std::make_shared<PowerOff>();
    job->commands = {{"systemctl", {"poweroff", "--message=" + comment}},
                     {"shutdown", {"-h", "now", comment}}};
    job->refused = std::move(refused);
    // The desktop's power-off takes no delay in seconds, so the program
    // waits; the user can still save work meanwhile.
    QTimer::singleShot(delaySeconds * 1000, &m_timers, [this, job] { startPowerOff(job); });
}

void QtAppControl::startPowerOff(const std::shared_ptr<PowerOff>& job) {
    while (job->next < job->commands.size()) {
        const auto& [program, arguments] = job->commands[job->next++];
        const StartedProgram started = m_shell.startWatchedProgram(program, arguments);
        if (shellSucceeded(started.result)) {
            watchPowerOff(job, program, started.run);
            return;
        }
        job->notStarted +=
            (job->notStarted.empty() ? "" : " and ") + notStartedReason(program, started.result);
    }
    if (job->refused) {
        job->refused(job->refusal.empty() ? job->notStarted : job->refusal);
    }
}

void QtAppControl::watchPowerOff(const std::shared_ptr<PowerOff>& job, const std::string& program,
                                 const ProgramRun& run) {
    if (run.running()) {
        QTimer::singleShot(kPowerOffPollMs, &m_timers,
                           [this, job, program, run] { watchPowerOff(job, program, run); });
        return;
    }
    // No code: a signal ended it, as the going down itself may.
    const std::optional<int> code = run.exitCode();
    if (!code || *code == 0) {
        return;
    }
    job->refusal =
        "the system refused (" + program + " ended with code " + std::to_string(*code) + ")";
    startPowerOff(job);
}

} // namespace kelvo
