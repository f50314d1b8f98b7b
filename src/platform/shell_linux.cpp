#include "platform/shell.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// How soon an opener that ends in failure has given up. A browser the
// opener ran in the foreground may end with an error much later, after it
// showed the page.
constexpr auto kOpenerGiveUpTime = std::chrono::seconds(15);

/// Opens that failed, written by the reaper threads, read by the shell's user.
struct FailedOpens {
    std::mutex mutex;
    std::vector<std::string> targets;
};

int resultOfErrno(int error) {
    switch (error) {
    case ENOENT:
        return shell_result::kFileNotFound;
    case ENOTDIR:
        return shell_result::kPathNotFound;
    case EACCES:
    case EPERM:
    case ENOEXEC:
        return shell_result::kAccessDenied;
    case ENOMEM:
    case EAGAIN:
        return shell_result::kOutOfMemory;
    default:
        return shell_result::kFailed;
    }
}

// The child starts in a session of its own with default signal handling,
// so it outlives the program and ignores nothing the program ignored.
// onExit, when given, runs on the reaping thread with the wait status.
StartedProgram spawnDetached(const fs::path& program, const std::vector<std::string>& arguments,
                             std::function<void(int status)> onExit = {}) {
    std::vector<std::string> argvText;
    argvText.push_back(program.string());
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        return {shell_result::kOutOfMemory, {}};
    }
    sigset_t noSignals;
    sigset_t allSignals;
    sigemptyset(&noSignals);
    sigfillset(&allSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, argvText.front().c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return {resultOfErrno(error), {}};
    }
    // Reap the child whenever it ends; the program never waits for it.
    auto outcome = std::make_shared<ProcessOutcome>();
    try {
        std::thread([pid, outcome, onExit = std::move(onExit)] {
            int status = 0;
            int waited = 0;
            while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
            }
            if (waited == pid && WIFEXITED(status)) {
                outcome->exitCode.store(WEXITSTATUS(status));
            }
            outcome->running.store(false);
            if (onExit) {
                onExit(status);
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the child is still started, and reaped when
        // the program ends; whether it runs can't be told, so it counts as
        // ended rather than kept from being started again.
        outcome->running.store(false);
    }
    return {shell_result::kStarted, ProgramRun(std::move(outcome))};
}

class LinuxShell final : public Shell {
public:
    explicit LinuxShell(Environment env) : m_env(std::move(env)) {}

    int openDocument(const std::string& target) override {
        if (target.empty()) {
            return shell_result::kFileNotFound;
        }
        std::string argument = target;
        if (!looksLikeAddress(target)) {
            std::error_code ec;
            if (!fs::exists(target, ec)) {
                return shell_result::kFileNotFound;
            }
            // An absolute path can't be taken for an option of the handler.
            argument = fs::absolute(target, ec).string();
        }
        auto opener = findOnPath("xdg-open", searchPath());
        if (!opener) {
            return shell_result::kNoAssociation;
        }
        const auto started = std::chrono::steady_clock::now();
        // The threads hold the list, so it outlives a shell that goes first.
        auto onExit = [failed = m_failedOpens, target, started](int status) {
            const bool gaveUp = !(WIFEXITED(status) && WEXITSTATUS(status) == 0) &&
                                std::chrono::steady_clock::now() - started < kOpenerGiveUpTime;
            if (gaveUp) {
                const std::lock_guard lock(failed->mutex);
                failed->targets.push_back(target);
            }
        };
        return spawnDetached(*opener, {argument}, std::move(onExit)).result;
    }

    std::vector<std::string> takeFailedOpens() override {
        const std::lock_guard lock(m_failedOpens->mutex);
        return std::exchange(m_failedOpens->targets, {});
    }

    int startProgram(const std::string& program,
                     const std::vector<std::string>& arguments) override {
        return startWatchedProgram(program, arguments).result;
    }

    StartedProgram startWatchedProgram(const std::string& program,
                                       const std::vector<std::string>& arguments) override {
        if (program.empty()) {
            return {shell_result::kFileNotFound, {}};
        }
        auto executable = findOnPath(program, searchPath());
        if (!executable) {
            std::error_code ec;
            return {fs::exists(program, ec) ? shell_result::kAccessDenied
                                            : shell_result::kFileNotFound,
                    {}};
        }
        return spawnDetached(*executable, arguments);
    }

private:
    std::string searchPath() const {
        return nonEmpty(m_env, "PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    }

    Environment m_env;
    std::shared_ptr<FailedOpens> m_failedOpens = std::make_shared<FailedOpens>();
};

} // namespace

bool isProgramFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<fs::path> findOnPath(const std::string& name, const std::string& path) {
    const auto usable = [](const fs::path& candidate) { return isProgramFile(candidate); };
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string::npos) {
        return usable(name) ? std::optional<fs::path>(name) : std::nullopt;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string folder = path.substr(start, end - start);
        start = end + 1;
        // An empty entry would mean the working folder; we never search it.
        if (folder.empty()) {
            continue;
        }
        const fs::path candidate = fs::path(folder) / name;
        if (usable(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::unique_ptr<Shell> makeLinuxShell(Environment env) {
    return std::make_unique<LinuxShell>(std::move(env));
}

bool looksLikeAddress(const std::string& target) {
    const auto colon = target.find(':');
    // One letter before the colon is a drive letter, not a scheme.
    if (colon == std::string::npos || colon < 2) {
        return false;
    }
    const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAlpha(target[0])) {
        return false;
    }
    for (size_t i = 1; i < colon; ++i) {
        const char c = target[i];
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '.' && c != '-') {
            return false;
        }
    }
    return true;
}

} // namespace kelvo
