#pragma once

#include "services/app_control.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelvo::fakes {

/// Records what the services asked of the program, in order.
class FakeAppControl : public AppControl {
public:
    void pumpEvents() override { calls.push_back("pump"); }
    void backupCustomStore() override { calls.push_back("backup"); }
    bool questionnaireTakesOverQuit() override {
        calls.push_back("questionnaire");
        return questionnaireTakesOver;
    }
    void quitProgram() override { calls.push_back("quit"); }
    void endProgramNow() override { calls.push_back("end"); }
    void shutdownComputer(int delaySeconds, const std::string& comment,
                          std::function<void(const std::string&)> refused) override {
        calls.push_back("shutdown " + std::to_string(delaySeconds) + " " + comment);
        refuseShutdown = std::move(refused);
    }

    std::vector<std::string> calls;
    /// What the last shutdown asked to be told when the system refuses.
    std::function<void(const std::string&)> refuseShutdown;
    bool questionnaireTakesOver = false;
};

} // namespace kelvo::fakes
