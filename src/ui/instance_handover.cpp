#include "ui/instance_handover.h"

#include "ui/qt_app_control.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace kelvo {

namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kTaken = "ok\n";
// Same length as kTaken: the later start reads one answer of that size.
constexpr QByteArrayView kClosing = "no\n";
// How often a later start looks whether a closing instance let the lock go.
constexpr int kLockPollMs = 100;
// How long a later start waits for the lock before it asks again.
constexpr int kAskAgainMs = 1000;
// How long a later start waits for the running one: it answers at once
// unless its own start-up is in a long step.
constexpr int kAnswerWaitMs = 10000;
// How long a later start that got no answer waits for the lock: one that
// has shut its door is ending.
constexpr int kLeavingWaitMs = 5000;

QString doorName(const std::filesystem::path& door) {
    return QString::fromStdString(door.string());
}

} // namespace

InstanceHandover::InstanceHandover(InstanceLock& lock, std::filesystem::path door, QObject* parent)
    : QObject(parent), m_lock(lock), m_door(std::move(door)) {}

InstanceHandover::~InstanceHandover() = default;

Result<bool> InstanceHandover::tryAcquire() {
    Result<bool> only = m_lock.tryAcquire();
    if (only.ok() && only.value() && m_server == nullptr) {
        openDoor();
    }
    return only;
}

void InstanceHandover::openDoor() {
    if (m_door.empty()) {
        return;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Left by a run that crashed: the lock is ours, so nobody listens there.
    QLocalServer::removeServer(doorName(m_door));
    if (!m_server->listen(doorName(m_door))) {
        std::fprintf(stderr, "kelvo: a later start cannot reach this one: %s\n",
                     m_server->errorString().toLocal8Bit().constData());
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceHandover::takeRequests);
}

void InstanceHandover::takeRequests() {
    while (QLocalSocket* caller = m_server->nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] { answer(caller); });
        if (caller->bytesAvailable() > 0) {
            answer(caller);
        }
    }
}

void InstanceHandover::answer(QLocalSocket* caller) {
    if (caller->bytesAvailable() < kShowRequest.size()) {
        return;
    }
    const QByteArray request = caller->read(kShowRequest.size());
    if (request != kShowRequest) {
        caller->abort();
        return;
    }
    const bool closing = m_closing && m_closing();
    const QByteArrayView reply = closing ? kClosing : kTaken;
    caller->write(reply.data(), reply.size());
    caller->disconnectFromServer();
    if (closing) {
        return;
    }
    if (m_show) {
        m_show();
    } else {
        m_askedBeforeServing = true;
    }
}

void InstanceHandover::serve(std::function<void()> show, std::function<bool()> closing) {
    m_show = std::move(show);
    m_closing = std::move(closing);
    if (m_askedBeforeServing && m_show) {
        m_askedBeforeServing = false;
        m_show();
    }
}

InstanceHandover::Answer InstanceHandover::askRunningToShow(int timeoutMs, std::string* why) const {
    if (m_door.empty()) {
        if (why) {
            *why = "there is no folder to reach it through";
        }
        return Answer::None;
    }
    QEventLoop wait;
    bool reached = false;
    std::optional<Answer> answer;
    QLocalSocket door;
    // The answer may come with the end of the connection.
    const auto finish = [&] {
        if (!answer && door.bytesAvailable() >= kTaken.size()) {
            const QByteArray said = door.read(kTaken.size());
            if (said == kTaken) {
                answer = Answer::Shown;
            } else if (said == kClosing) {
                answer = Answer::Closing;
            }
        }
        wait.quit();
    };
    connect(&door, &QLocalSocket::connected, &door, [&] {
        reached = true;
        door.write(kShowRequest.data(), kShowRequest.size());
    });
    connect(&door, &QLocalSocket::readyRead, &door, [&] {
        if (door.bytesAvailable() >= kTaken.size()) {
            finish();
        }
    });
    connect(&door, &QLocalSocket::errorOccurred, &door, finish);
    connect(&door, &QLocalSocket::disconnected, &door, finish);
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &door, finish);
    timeout.start(timeoutMs);
    door.connectToServer(doorName(m_door));
    // A door that is not there fails inside connectToServer.
    if (door.state() != QLocalSocket::UnconnectedState) {
        wait.exec();
    }
    door.disconnect();
    if (answer) {
        return *answer;
    }
    if (why) {
        *why = reached ? "it did not answer" : door.errorString().toStdString();
    }
    return Answer::None;
}

bool InstanceHandover::waitForLock(int timeoutMs) {
    QEventLoop wait;
    QTimer poll;
    bool ours = false;
    connect(&poll, &QTimer::timeout, &wait, [&] {
        const Result<bool> only = tryAcquire();
        if (only.ok() && only.value()) {
            ours = true;
            wait.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    poll.start(kLockPollMs);
    wait.exec();
    return ours;
}

std::optional<int> InstanceHandover::handOver(int closingWaitMs) {
    std::string why;
    Answer answer = askRunningToShow(kAnswerWaitMs, &why);
    // The running one is ending (or has shut its door on the way out and
    // answers nothing): this start takes its place once the lock is free,
    // instead of ending with nothing left running. Another later start may
    // take it first: then that one is asked again.
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(answer == Answer::Closing ? closingWaitMs : kLeavingWaitMs);
    while (answer != Answer::Shown) {
        if (waitForLock(kAskAgainMs)) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= until) {
            break;
        }
        answer = askRunningToShow(kAnswerWaitMs, &why);
    }
    if (answer == Answer::Shown) {
        return 0;
    }
    if (answer == Answer::Closing) {
        why = "it is still closing";
    }
    std::fprintf(stderr, "kelvo: kelvo is already running, but its window could not be shown: %s\n",
                 why.c_str());
    return QtAppControl::kFailureStatus;
}

} // namespace kelvo
