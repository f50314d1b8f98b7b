#pragma once

#include "platform/environment.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvo {

/// Results of the shell calls. Callers test "above 32" for success, so the
/// failure codes keep the meanings callers know.
namespace shell_result {
inline constexpr int kFailed = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kOutOfMemory = 8;
inline constexpr int kNoAssociation = 31;
inline constexpr int kStarted = 42;
} // namespace shell_result

/// True when a shell result means success.
inline bool shellSucceeded(int result) {
    return result > 32;
}

/// What the shell learns of a process it started; its runs share it.
struct ProcessOutcome {
    /// Stands for no exit code: a signal ended the process, or its end could
    /// not be seen.
    static constexpr int kNoExitCode = -1;

    std::atomic<bool> running{true};
    /// Set before running turns false.
    std::atomic<int> exitCode{kNoExitCode};
};

/// Whether a program the shell started still runs, and how it ended. Copies
/// share what they know; the shell marks the run ended once the process has
/// ended. A run that names no process is never running.
class ProgramRun {
public:
    ProgramRun() = default;
    explicit ProgramRun(std::shared_ptr<const ProcessOutcome> outcome)
        : m_outcome(std::move(outcome)) {}

    bool running() const { return m_outcome && m_outcome->running.load(); }

    /// The code the process exited with; nothing while it runs, when a
    /// signal ended it, or when its end could not be seen.
    std::optional<int> exitCode() const {
        if (!m_outcome || m_outcome->running.load()) {
            return std::nullopt;
        }
        const int code = m_outcome->exitCode.load();
        return code == ProcessOutcome::kNoExitCode ? std::nullopt : std::optional<int>(code);
    }

private:
    std::shared_ptr<const ProcessOutcome> m_outcome;
};

/// A program the shell was asked to start.
struct StartedProgram {
    /// What startProgram returns for it.
    int result = shell_result::kFailed;
    /// Its process, when it started.
    ProgramRun run;
};

/// Opens addresses and documents and starts programs. Nothing goes through
/// a command interpreter, and no call waits for what it started.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens a web address or a document with the desktop's handler for it.
    /// Returns shell_result::kStarted when the handler started,
    /// kFileNotFound for a local file that does not exist, kNoAssociation
    /// when no handler can be found, another code of 32 or less otherwise.
    virtual int openDocument(const std::string& target) = 0;

    /// Starts a program (a path, or a name looked up on PATH) with the given
    /// arguments. Returns kStarted, or kFileNotFound when there is no such
    /// program, kAccessDenied when it may not be run, another code of 32 or
    /// less otherwise.
    virtual int startProgram(const std::string& program,
                             const std::vector<std::string>& arguments) = 0;

    /// Starts a program as startProgram does, for a caller that must not
    /// start it again while it runs: the run tells when its process ends.
    virtual StartedProgram startWatchedProgram(const std::string& program,
                                               const std::vector<std::string>& arguments) = 0;

    /// The targets of openDocument calls whose handler started but soon
    /// gave up (no program on the machine would open them), each once,
    /// oldest first. A shell that cannot tell returns none.
    virtual std::vector<std::string> takeFailedOpens() { return {}; }
};

/// The shell that hands documents to xdg-open and starts programs with
/// posix_spawn. Programs are looked up on the PATH of env; each started
/// child is waited for in the background, so none is left a zombie.
std::unique_ptr<Shell> makeLinuxShell(Environment env);

/// The executable that name means on the given PATH text (a name holding
/// "/" is taken as a path); nullopt when none is executable.
std::optional<std::filesystem::path> findOnPath(const std::string& name, const std::string& path);

/// True when path names a regular file the user may run.
bool isProgramFile(const std::filesystem::path& path);

/// True when the target looks like an address with a scheme ("https:",
/// "mailto:") rather than a file path.
bool looksLikeAddress(const std::string& target);

} // namespace kelvo
