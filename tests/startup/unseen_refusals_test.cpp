#include "startup/unseen_refusals.h"

#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kelvo {
namespace {

// What the session's close-down could not show survives to the next start,
// in order, once.
TEST(UnseenRefusalsTest, KeptRefusalsAreSaidOnceAtTheNextStart) {
    fakes::TempDir dir;
    keepUnseenRefusal(dir.path(),
                      {"Backup Not Written", "line one\nline <two> & \"three\"", "Error 75"});
    keepUnseenRefusal(dir.path(), {"Usage Log Not Saved", "second", "Error 61"});
    const std::vector<Refusal> kept = takeUnseenRefusals(dir.path()).refusals;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0],
              (Refusal{"Backup Not Written", "line one\nline <two> & \"three\"", "Error 75"}));
    EXPECT_EQ(kept[1].title, "Usage Log Not Saved");
    EXPECT_TRUE(takeUnseenRefusals(dir.path()).refusals.empty());
}

// Words for the box it was on or waiting for (what kelvo does now, or that
// it closes once the box is closed) do not fit the next start.
TEST(UnseenRefusalsTest, ARefusalIsKeptInTheWordsOfALaterStart) {
    const std::string description =
        "The custom commands could not be backed up: cannot write /d/x.xml: " +
        std::string(std::strerror(EROFS));
    const Refusal later = describeRefusal(75, description, "MutPrscg", RefusalMoment::Later);
    for (const RefusalMoment moment : {RefusalMoment::Running, RefusalMoment::Closing}) {
        fakes::TempDir dir;
        keepUnseenRefusal(dir.path(), describeRefusal(75, description, "MutPrscg", moment));
        const std::vector<Refusal> kept = takeUnseenRefusals(dir.path()).refusals;
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].message, later.message);
    }
    // Kept by an earlier version in the words it was shown with.
    fakes::TempDir dir;
    Refusal closing = describeRefusal(75, description, "MutPrscg", RefusalMoment::Closing);
    closing.later.clear();
    keepUnseenRefusal(dir.path(), closing);
    EXPECT_EQ(takeUnseenRefusals(dir.path()).refusals.at(0).message, later.message);
}

} // namespace
} // namespace kelvo
