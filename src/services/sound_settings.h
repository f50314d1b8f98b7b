#pragma once

namespace kelvo {

class Shell;

/// Starts the desktop's sound settings, where the microphone is chosen and
/// tested: the first of the common desktops' programs that starts. False
/// when none could be started.
[[nodiscard]] bool startSoundSettings(Shell& shell);

} // namespace kelvo
