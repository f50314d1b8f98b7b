#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kelvo::fakes {

/// While it lives, no file of this process may grow: every write fails as
/// on a full disk, whoever runs the test (root too), and reading goes on.
class NoRoomToWrite {
public:
    NoRoomToWrite() {
        // Past the limit the kernel sends SIGXFSZ, whose default ends us.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_limited = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_limited) {
            rlimit none = m_old;
            none.rlim_cur = 0;
            m_limited = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
        }
    }
    ~NoRoomToWrite() {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        }
        std::signal(SIGXFSZ, m_oldHandler);
    }
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

    /// False when the limit could not be set.
    bool active() const { return m_limited; }

private:
    rlimit m_old{};
    bool m_limited = false;
    void (*m_oldHandler)(int) = SIG_DFL;
};

} // namespace kelvo::fakes
