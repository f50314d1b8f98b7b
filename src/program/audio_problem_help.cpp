#include "program/audio_problem_help.h"

#include "services/sound_settings.h"

namespace kelvo {

void helpWithAudioProblem(const AudioProblemHelpParts& parts,
                          const std::filesystem::path& programFolder) {
    (void)parts.opener.openUrl((programFolder / "help" / "mic.html").string());
    if (parts.microphoneSetUp) {
        parts.microphoneSetUp();
    }
    (void)startSoundSettings(parts.shell);
}

} // namespace kelvo
