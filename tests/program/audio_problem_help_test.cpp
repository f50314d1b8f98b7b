#include "program/audio_problem_help.h"

#include "fakes/fake_app_control.h"
#include "fakes/fake_dialog_port.h"
#include "fakes/fake_shell.h"
#include "services/message_boxes.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(AudioProblemHelp, TheLinkOpensHelpSetsUpTheMicrophoneAndStartsTheSoundSettings) {
    fakes::FakeShell shell;
    AddressOpener opener(shell, BrowserWindowCheck{});
    fakes::FakeDialogPort dialogs;
    fakes::FakeAppControl app;
    MessageBoxState boxState;
    MessageBoxes boxes(boxState, dialogs, app);
    int setUps = 0;
    size_t startedBeforeSetUp = 0;
    boxes.setAudioProblemHandler([&] {
        helpWithAudioProblem({opener, shell,
                              [&] {
                                  ++setUps;
                                  startedBeforeSetUp = shell.calls.size();
                              }},
                             "/opt/kelvo");
    });

    boxes.showAudioSetupError();
    ASSERT_TRUE(dialogs.errorLink);
    dialogs.errorLink();

    EXPECT_EQ(setUps, 1);
    ASSERT_EQ(shell.calls.size(), 2u);
    // The set-up waits for the user; the help and the settings are up meanwhile.
    EXPECT_EQ(startedBeforeSetUp, 2u);
    EXPECT_EQ(shell.calls[0].kind, "open");
    EXPECT_EQ(shell.calls[0].target, "/opt/kelvo/help/mic.html");
    EXPECT_EQ(shell.calls[1].kind, "start");
    EXPECT_EQ(shell.calls[1].target, "pavucontrol");
    EXPECT_EQ(app.calls.back(), "end");
}

} // namespace
} // namespace kelvo
