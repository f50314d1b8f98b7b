#include "startup/unseen_refusals.h"

#include "fakes/temp_dir.h"

#include <gtest/gtest.h>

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
    const std::vector<Refusal> kept = takeUnseenRefusals(dir.path());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0],
              (Refusal{"Backup Not Written", "line one\nline <two> & \"three\"", "Error 75"}));
    EXPECT_EQ(kept[1].title, "Usage Log Not Saved");
    EXPECT_TRUE(takeUnseenRefusals(dir.path()).empty());
}

} // namespace
} // namespace kelvo
