#pragma once

#include "platform/shell.h"
#include "services/app_control.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvo {

/// The running program as the services see it, on the Qt event loop. The
/// pieces that come later (close-down, store backup, questionnaire) are
/// handed in once they exist.
class QtAppControl final : public AppControl {
public:
    /// Programs (the power-off) are started through shell.
    explicit QtAppControl(Shell& shell);

    /// What backupCustomStore runs; nothing until set.
    void setBackupCustomStore(std::function<void()> backup);
    /// The close-down sequence quitProgram runs before the event loop ends.
    /// Until set, the close-down is the store backup alone.
    void setCloseDown(std::function<void()> closeDown);
    /// What quitProgram waits for after the close-down, before the event
    /// loop ends (the user reading what the close-down could not do).
    void setBeforeExit(std::function<void()> beforeExit);
    /// Whether the questionnaire takes over a quit; no until set.
    void setQuestionnaireCheck(std::function<bool()> check);

    void pumpEvents() override;
    void backupCustomStore() override;
    bool questionnaireTakesOverQuit() override;
    void quitProgram() override;
    void endProgramNow() override;
    void shutdownComputer(int delaySeconds, const std::string& comment,
                          std::function<void(const std::string&)> refused) override;

    /// The status of an end that something the program could not go on
    /// from caused (endProgramNow, or any end after a failed start).
    static constexpr int kFailureStatus = 1;

    /// The start-up did not complete: whatever ends the program from now
    /// on, it ends with kFailureStatus.
    void startFailed() { m_startFailed = true; }

    /// True once quitProgram or endProgramNow has run.
    [[nodiscard]] bool ending() const { return m_ending; }
    /// True from the start of a close-down, once the start-up failed, or
    /// once the program ends: it is on its way out.
    [[nodiscard]] bool closing() const { return m_closingDown || m_startFailed || m_ending; }

private:
    struct PowerOff;
    /// Starts the first power-off command left; refused once none is left.
    void startPowerOff(const std::shared_ptr<PowerOff>& job);
    /// Waits for the started command's answer; a refusal tries the next one.
    void watchPowerOff(const std::shared_ptr<PowerOff>& job, const std::string& program,
                       const ProgramRun& run);

    Shell& m_shell;
    // Owns the timers, so none fires after the program is gone.
    QObject m_timers;
    std::function<void()> m_backup;
    std::function<void()> m_closeDown;
    std::function<void()> m_beforeExit;
    std::function<bool()> m_questionnaireCheck;
    bool m_closingDown = false;
    bool m_ending = false;
    bool m_startFailed = false;
};

} // namespace kelvo
