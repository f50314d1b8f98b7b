#include "program/audio_problem_help.h"

#include "services/message_boxes.h"
#include "services/sound_settings.h"

namespace kelvo {

void helpWithAudioProblem(const AudioProblemHelpParts& parts,
                          const std::filesystem::path& programFolder) {
    const bool helpOpened =
        shellSucceeded(parts.opener.openUrl((programFolder / "help" / "mic.html").string()));
    // Started before the set-up, which waits for the user: the sound
    // settings are where a missing or disabled microphone is put right.
    if (!startSoundSettings(parts.shell) && !helpOpened) {
        // Modal: kelvo ends right after, which would take a passing notice along.
        parts.boxes.showNotice("Sound Settings",
                               "Neither the help page on microphones nor a sound settings "
                               "program could be opened. Install pavucontrol, or open your "
                               "desktop's sound settings to choose and test the microphone.",
                               1, true);
    }
    if (parts.microphoneSetUp) {
        parts.microphoneSetUp();
    }
}

} // namespace kelvo
