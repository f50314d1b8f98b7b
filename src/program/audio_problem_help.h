#pragma once

#include "platform/shell.h"
#include "services/address_opener.h"

#include <filesystem>
#include <functional>

namespace kelvo {

/// What the audio-setup error's help link reaches.
struct AudioProblemHelpParts {
    AddressOpener& opener;
    Shell& shell;
    /// Runs the microphone set-up.
    std::function<void()> microphoneSetUp;
};

/// The audio-setup error's help link, before the program ends: the help
/// page on microphones, the desktop's sound settings and the microphone
/// set-up. The program ends right after, so a failure has nobody to be
/// told to.
void helpWithAudioProblem(const AudioProblemHelpParts& parts,
                          const std::filesystem::path& programFolder);

} // namespace kelvo
