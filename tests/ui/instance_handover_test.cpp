#include "ui/instance_handover.h"

#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace kelvo {
namespace {

std::unique_ptr<FileInstanceLock> lockIn(const fakes::TempDir& dir,
                                         const char* name = "kelvo.lock") {
    auto lock = FileInstanceLock::createAt(dir / name);
    EXPECT_TRUE(lock.ok());
    return lock ? std::move(lock).value() : nullptr;
}

// A later start, refused by the lock, has the running one show its window;
// what it asks while the running one still starts is done once it can.
TEST(InstanceHandoverTest, ALaterStartHasTheRunningOneShowItsWindow) {
    fakes::TempDir dir;
    const std::filesystem::path door = dir / "kelvo.socket";
    auto firstLock = lockIn(dir);
    auto laterLock = lockIn(dir);
    auto running = std::make_unique<InstanceHandover>(*firstLock, door);
    InstanceHandover later(*laterLock, door);
    ASSERT_TRUE(running->tryAcquire().value());
    ASSERT_FALSE(later.tryAcquire().value());

    using Answer = InstanceHandover::Answer;
    int shown = 0;
    bool closing = false;
    EXPECT_EQ(later.askRunningToShow(2000), Answer::Shown);
    EXPECT_EQ(shown, 0);
    running->serve([&] { ++shown; }, [&] { return closing; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(later.askRunningToShow(2000), Answer::Shown);
    EXPECT_EQ(shown, 2);

    // A running one on its way out shows nothing; the later start takes
    // its place once the lock is free instead of ending with it.
    closing = true;
    QTimer::singleShot(300, [&] {
        running.reset();
        firstLock.reset();
    });
    EXPECT_EQ(later.handOver(5000), std::nullopt);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(later.tryAcquire().value());

    // One that has shut its door on its way out but still holds the lock
    // answers nothing: the later start still takes its place.
    auto leavingLock = lockIn(dir, "other.lock");
    auto nextLock = lockIn(dir, "other.lock");
    InstanceHandover next(*nextLock, dir / "shut.socket");
    ASSERT_TRUE(leavingLock->tryAcquire().value());
    QTimer::singleShot(300, [&] { leavingLock.reset(); });
    EXPECT_EQ(next.handOver(5000), std::nullopt);

    // Two later starts while one closes: the one that took its place first
    // shows its window to the other, which ends.
    const std::filesystem::path thirdDoor = dir / "third.socket";
    auto closingLock = lockIn(dir, "third.lock");
    auto waitingLock = lockIn(dir, "third.lock");
    auto closingOne = std::make_unique<InstanceHandover>(*closingLock, thirdDoor);
    ASSERT_TRUE(closingOne->tryAcquire().value());
    closingOne->serve([] {}, [] { return true; });
    InstanceHandover waiting(*waitingLock, thirdDoor);
    std::unique_ptr<FileInstanceLock> takerLock;
    std::unique_ptr<InstanceHandover> taker;
    int takerShown = 0;
    QTimer::singleShot(300, [&] {
        closingOne.reset();
        closingLock.reset();
        takerLock = lockIn(dir, "third.lock");
        taker = std::make_unique<InstanceHandover>(*takerLock, thirdDoor);
        ASSERT_TRUE(taker->tryAcquire().value());
        taker->serve([&] { ++takerShown; }, [] { return false; });
    });
    EXPECT_EQ(waiting.handOver(5000), 0);
    EXPECT_EQ(takerShown, 1);

    // Nobody to ask: a later start says so.
    auto thirdLock = lockIn(dir);
    const InstanceHandover third(*thirdLock, dir / "nobody.socket");
    std::string why;
    EXPECT_EQ(third.askRunningToShow(2000, &why), Answer::None);
    EXPECT_FALSE(why.empty());
}

} // namespace
} // namespace kelvo
