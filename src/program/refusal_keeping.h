#pragma once

#include "services/message_boxes.h"

#include <filesystem>

namespace kelvo {

/// What the machine refused while nobody could see it: a close-down the
/// session asked for (logout, SIGTERM) ends the program before any box
/// could be read, so its refusals are kept and said at the next start.
class RefusalKeeping {
public:
    /// dataFolder is read when used: the start-up fixes it after this is made.
    RefusalKeeping(MessageBoxes& boxes, const std::filesystem::path& dataFolder);

    /// From now on refusals are kept for the next start, also those still
    /// waiting for the user.
    void sessionEnds();

    /// Says, one box after another, what was kept when the program last ended.
    void sayKept();

private:
    MessageBoxes& m_boxes;
    const std::filesystem::path& m_dataFolder;
};

} // namespace kelvo
