#include "program/audio_problem_help.h"

#include "services/sound_settings.h"

namespace kelvo {

void helpWithAudioProblem(const AudioProblemHelpParts& parts,
                          const std::filesystem::path& programFolder) {
    (void)parts.opener.openUrl((programFolder / "help" / "mic.html").string());
    // Started before the set-up, which waits for the user: the sound
    // settings are where a missing or disabled microphone is put right.
    (void)startSoundSettings(parts.shell);
    if (parts.microphoneSetUp) {
        parts.microphoneSetUp();
    }
}

} // namespace kelvo
