#include "program/refusal_keeping.h"

#include "fakes/fake_app_control.h"
#include "fakes/fake_dialog_port.h"
#include "fakes/temp_dir.h"
#include "startup/unseen_refusals.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

// A data folder the kept file cannot leave: every start says the kept
// refusals again, each once, and once why they come again.
TEST(RefusalKeepingTest, KeptRefusalsThatCannotBeClearedAreSaidOnceWithWhy) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    fakes::TempDir dir;
    const std::filesystem::path data = dir.path();
    keepUnseenRefusal(data, {"Backup Not Written", "kept", "Error 75"});
    keepUnseenRefusal(data, {"Backup Not Written", "kept", "Error 75"});
    ::chmod(data.c_str(), 0500);
    for (int start = 1; start <= 2; ++start) {
        MessageBoxState state;
        fakes::FakeDialogPort dialogs;
        fakes::FakeAppControl app;
        MessageBoxes boxes(state, dialogs, app);
        RefusalKeeping(boxes, data).sayKept();
        dialogs.waitUntil([] { return false; });
        ASSERT_EQ(dialogs.shown.size(), 2u) << start;
        EXPECT_EQ(dialogs.shown[0].title, "Backup Not Written");
        EXPECT_EQ(dialogs.shown[1].title, "Old Problems Not Cleared");
        EXPECT_NE(dialogs.shown[1].message.find("no right to write there"), std::string::npos)
            << dialogs.shown[1].message;
    }
    ::chmod(data.c_str(), 0700);
}

} // namespace
} // namespace kelvo
