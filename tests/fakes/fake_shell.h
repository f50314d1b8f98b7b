#pragma once

#include "platform/shell.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kelvo::fakes {

/// Records what was opened and started, in order, and answers with a
/// result the test chooses. A watched program runs until the test ends it.
class FakeShell : public Shell {
public:
    struct Call {
        std::string kind; // "open" or "start"
        std::string target;
        std::vector<std::string> arguments;
    };

    int openDocument(const std::string& target) override {
        calls.push_back({"open", target, {}});
        return result;
    }

    int startProgram(const std::string& program,
                     const std::vector<std::string>& arguments) override {
        calls.push_back({"start", program, arguments});
        return result;
    }

    StartedProgram startWatchedProgram(const std::string& program,
                                       const std::vector<std::string>& arguments) override {
        const int started = startProgram(program, arguments);
        if (!shellSucceeded(started)) {
            return {started, {}};
        }
        runs.push_back(std::make_shared<ProcessOutcome>());
        return {started, ProgramRun(runs.back())};
    }

    std::vector<std::string> takeFailedOpens() override { return std::exchange(failedOpens, {}); }

    /// Ends the process of the nth watched program started, with that exit
    /// code (ProcessOutcome::kNoExitCode: ended by a signal).
    void endRun(size_t index, int exitCode = 0) {
        runs.at(index)->exitCode.store(exitCode);
        runs.at(index)->running.store(false);
    }

    std::vector<Call> calls;
    std::vector<std::shared_ptr<ProcessOutcome>> runs;
    /// What takeFailedOpens hands out next: opens the handler gave up on.
    std::vector<std::string> failedOpens;
    int result = shell_result::kStarted;
};

} // namespace kelvo::fakes
