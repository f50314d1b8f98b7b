#include "program/audio_problem_help.h"

#include "fakes/fake_app_control.h"
#include "fakes/fake_dialog_port.h"
#include "fakes/fake_shell.h"
#include "services/message_boxes.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

class AudioProblemHelp : public testing::Test {
protected:
    /// Shows the audio-setup error and clicks its link.
    void clickTheLink() {
        boxes.setAudioProblemHandler([this] {
            helpWithAudioProblem({opener, shell, boxes,
                                  [this] {
                                      ++setUps;
                                      startedBeforeSetUp = shell.calls.size();
                                      shownBeforeSetUp = dialogs.shown.size();
                                  }},
                                 "/opt/kelvo");
        });
        boxes.showAudioSetupError();
        ASSERT_TRUE(dialogs.errorLink);
        dialogs.errorLink();
    }

    fakes::FakeShell shell;
    AddressOpener opener{shell, BrowserWindowCheck{}};
    fakes::FakeDialogPort dialogs;
    fakes::FakeAppControl app;
    MessageBoxState boxState;
    MessageBoxes boxes{boxState, dialogs, app};
    int setUps = 0;
    size_t startedBeforeSetUp = 0;
    size_t shownBeforeSetUp = 0;
};

TEST_F(AudioProblemHelp, TheLinkOpensHelpSetsUpTheMicrophoneAndStartsTheSoundSettings) {
    clickTheLink();

    EXPECT_EQ(setUps, 1);
    ASSERT_EQ(shell.calls.size(), 2u);
    // The set-up waits for the user; the help and the settings are up meanwhile.
    EXPECT_EQ(startedBeforeSetUp, 2u);
    EXPECT_EQ(shell.calls[0].kind, "open");
    EXPECT_EQ(shell.calls[0].target, "/opt/kelvo/help/mic.html");
    EXPECT_EQ(shell.calls[1].kind, "start");
    EXPECT_EQ(shell.calls[1].target, "pavucontrol");
    EXPECT_EQ(dialogs.shown.size(), 1u) << "only the audio-setup error";
    EXPECT_EQ(app.calls.back(), "end");
}

TEST_F(AudioProblemHelp, NothingThatOpensIsSaidAndReadBeforeTheProgramEnds) {
    shell.result = shell_result::kNoAssociation;
    clickTheLink();

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(shownBeforeSetUp, 2u);
    EXPECT_EQ(dialogs.shown[1].kind, "notice");
    EXPECT_TRUE(dialogs.shown[1].modal) << "the program ends right after";
    EXPECT_NE(dialogs.shown[1].message.find("Install pavucontrol"), std::string::npos);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(app.calls.back(), "end");
}

} // namespace
} // namespace kelvo
