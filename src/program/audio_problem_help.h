#pragma once

#include "platform/shell.h"
#include "services/address_opener.h"

#include <filesystem>
#include <functional>

namespace kelvo {

class MessageBoxes;

/// What the audio-setup error's help link reaches.
struct AudioProblemHelpParts {
    AddressOpener& opener;
    Shell& shell;
    /// Says what could not be opened, before the program ends.
    MessageBoxes& boxes;
    /// Runs the microphone set-up.
    std::function<void()> microphoneSetUp;
};

/// The audio-setup error's help link, before the program ends: the help
/// page on microphones, the desktop's sound settings and the microphone
/// set-up. When neither the page nor the settings open, a notice says so
/// and what the user can do, and waits: the program ends right after.
void helpWithAudioProblem(const AudioProblemHelpParts& parts,
                          const std::filesystem::path& programFolder);

} // namespace kelvo
