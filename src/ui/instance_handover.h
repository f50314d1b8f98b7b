#pragma once

#include "platform/instance_lock.h"
#include "platform/status.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
    /// (while the start-up ran) were answered and run it once now. While
    /// closing() is true the program is ending: a later start is told so,
    /// and nothing is shown.
    void serve(std::function<void()> show, std::function<bool()> closing);

    /// What the running instance answered a later start.
    enum class Answer { Shown, Closing, None };

    /// In a later start: asks the running instance to show its window and
    /// waits up to timeoutMs for its answer. None, with why, when it does
    /// not answer.
    [[nodiscard]] Answer askRunningToShow(int timeoutMs, std::string* why = nullptr) const;

    /// In a later start: the exit status once the running instance showed
    /// its window (0) or could not be reached (1, the reason on standard
    /// error); nothing when it was closing (or shut its door on its way out)
    /// and the lock is ours now, so this start goes on in its place.
    [[nodiscard]] std::optional<int> handOver(int closingWaitMs);

    /// How long a later start waits for a closing instance to end: its
    /// close-down may wait on the user reading a box.
    static constexpr int kClosingWaitMs = 30000;

private:
    void openDoor();
    void takeRequests();
    void answer(QLocalSocket* caller);
    /// In a later start: true once the lock is ours, polled up to timeoutMs.
    bool waitForLock(int timeoutMs);

    InstanceLock& m_lock;
    std::filesystem::path m_door;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_show;
    std::function<bool()> m_closing;
    bool m_askedBeforeServing = false;
};

} // namespace kelvo
