#include "windows/support_logic.h"

#include "fakes/fake_app_control.h"
#include "fakes/fake_dialog_port.h"
#include "fakes/fake_dialog_views.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_window_registry.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct SupportRig {
    fakes::FakeShell shell;
    AddressOpener opener{shell, BrowserWindowCheck{}};
    fakes::FakeWindowRegistry windows;
    fakes::FakeDialogPort dialogs;
    fakes::FakeAppControl app;
    MessageBoxState boxState;
    MessageBoxes boxes{boxState, dialogs, app};
    fakes::RecordingDialogView<SupportView> view;
    SupportLogic logic{view, opener, windows, boxes};
};

TEST(SupportLogic, EachLinkOpensItsAddressAndCloses) {
    SupportRig rig;
    rig.logic.supportPageClicked();
    rig.logic.mailClicked();
    ASSERT_EQ(rig.shell.calls.size(), 2u);
    EXPECT_EQ(rig.shell.calls[0].target, supportPageAddress());
    EXPECT_EQ(rig.shell.calls[1].target, supportMailAddress());
    EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"close", "close"}));
    EXPECT_TRUE(rig.windows.shown(kMainWindowName));
    EXPECT_TRUE(rig.dialogs.shown.empty());
}

TEST(SupportLogic, ALinkThatOpensNothingSaysSoOnceTheWindowClosed) {
    SupportRig rig;
    rig.shell.result = shell_result::kNoAssociation;
    rig.logic.supportPageClicked();
    rig.logic.mailClicked();
    EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"close", "close"}));
    ASSERT_EQ(rig.dialogs.shown.size(), 2u);
    EXPECT_EQ(rig.dialogs.shown[0].kind, "notice");
    EXPECT_EQ(rig.dialogs.shown[0].title, "Nothing was opened");
    EXPECT_NE(rig.dialogs.shown[0].message.find(supportPageAddress()), std::string::npos);
    EXPECT_EQ(rig.dialogs.shown[1].title, "Nothing was opened");
    EXPECT_NE(rig.dialogs.shown[1].message.find(supportMailAddress()), std::string::npos);
}

} // namespace
} // namespace kelvo
