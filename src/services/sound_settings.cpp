#include "services/sound_settings.h"

#include "platform/shell.h"

#include <string>
#include <vector>

namespace kelvo {

namespace {

struct SoundSettings {
    const char* program;
    std::vector<std::string> arguments;
};

} // namespace

bool startSoundSettings(Shell& shell) {
    const std::vector<SoundSettings> candidates = {
        {"pavucontrol", {"--tab=4"}},
        {"gnome-control-center", {"sound"}},
        {"systemsettings", {"kcm_pulseaudio"}},
    };
    for (const SoundSettings& candidate : candidates) {
        if (shellSucceeded(shell.startProgram(candidate.program, candidate.arguments))) {
            return true;
        }
    }
    return false;
}

} // namespace kelvo
