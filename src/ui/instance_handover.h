#pragma once

#include "platform/instance_lock.h"
#include "platform/status.h"

#include <QObject>

#include <filesystem>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace kelvo {

/// The instance lock with a door beside it. The instance that takes the
/// lock listens at the door; a later start, refused by the lock, asks
/// through it that the running one show its window. Without a tray that is
/// the user's way back to a window taken off the screen.
class InstanceHandover final : public QObject, public InstanceLock {
    Q_OBJECT
public:
    /// lock decides which instance runs; door is the local socket, in a
    /// folder only this user can reach (empty: there is none).
    InstanceHandover(InstanceLock& lock, std::filesystem::path door, QObject* parent = nullptr);
    ~InstanceHandover() override;

    /// Takes the lock; once it is ours, opens the door. A door that cannot
    /// be opened is written to standard error: the lock holds all the same.
    Result<bool> tryAcquire() override;

    /// What a later start's request runs from now on. Requests heard before
    /// (while the start-up ran) were answered and run it once now.
    void serve(std::function<void()> show);

    /// In a later start: asks the running instance to show its window and
    /// waits up to timeoutMs for its answer. Fails, saying why, when it
    /// does not answer.
    [[nodiscard]] Status askRunningToShow(int timeoutMs) const;

    /// The exit status of a later start: 0 once the running instance took
    /// the request, else 1 with the reason on standard error.
    [[nodiscard]] int handOver() const;

private:
    void openDoor();
    void takeRequests();
    void answer(QLocalSocket* caller);

    InstanceLock& m_lock;
    std::filesystem::path m_door;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_show;
    bool m_askedBeforeServing = false;
};

} // namespace kelvo
