#include "ui/instance_handover.h"

#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

std::unique_ptr<FileInstanceLock> lockIn(const fakes::TempDir& dir) {
    auto lock = FileInstanceLock::createAt(dir / "kelvo.lock");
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

    int shown = 0;
    EXPECT_TRUE(later.askRunningToShow(2000).ok());
    EXPECT_EQ(shown, 0);
    running->serve([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(later.askRunningToShow(2000).ok());
    EXPECT_EQ(shown, 2);

    // Nobody to ask: the later start says so.
    running.reset();
    const Status asked = later.askRunningToShow(2000);
    EXPECT_FALSE(asked.ok());
    EXPECT_FALSE(asked.message().empty());
}

} // namespace
} // namespace kelvo
