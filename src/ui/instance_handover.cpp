#include "ui/instance_handover.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>

namespace kelvo {

namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kTaken = "ok\n";
// How long a later start waits for the running one: it answers at once
// unless its own start-up is in a long step.
constexpr int kAnswerWaitMs = 10000;
constexpr int kNoAnswer = 1;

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
    caller->write(kTaken.data(), kTaken.size());
    caller->disconnectFromServer();
    if (m_show) {
        m_show();
    } else {
        m_askedBeforeServing = true;
    }
}

void InstanceHandover::serve(std::function<void()> show) {
    m_show = std::move(show);
    if (m_askedBeforeServing && m_show) {
        m_askedBeforeServing = false;
        m_show();
    }
}

Status InstanceHandover::askRunningToShow(int timeoutMs) const {
    if (m_door.empty()) {
        return Status::failure(1, "there is no folder to reach it through");
    }
    QEventLoop wait;
    bool reached = false;
    bool taken = false;
    QLocalSocket door;
    // The answer may come with the end of the connection.
    const auto finish = [&] {
        if (door.bytesAvailable() >= kTaken.size()) {
            taken = door.read(kTaken.size()) == kTaken;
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
    if (taken) {
        return {};
    }
    return Status::failure(1, reached ? "it did not answer" : door.errorString().toStdString());
}

int InstanceHandover::handOver() const {
    const Status asked = askRunningToShow(kAnswerWaitMs);
    if (asked.ok()) {
        return 0;
    }
    std::fprintf(stderr, "kelvo: kelvo is already running, but its window could not be shown: %s\n",
                 asked.message().c_str());
    return kNoAnswer;
}

} // namespace kelvo
