#pragma once

#include "services/refusal.h"

#include <filesystem>
#include <vector>

namespace kelvo {

/// The file in the data folder that keeps what the machine refused while
/// the session ended the program, to be said at the next start.
inline constexpr const char* kUnseenRefusalsFile = "unseen_problems.xml";

/// Keeps the refusal for the next start. When the data folder is not known
/// or cannot be written, it goes to standard error instead, so it is never
/// lost without a trace.
void keepUnseenRefusal(const std::filesystem::path& dataFolder, const Refusal& refusal);

/// Takes the kept refusals out of the data folder, oldest first; the file
/// is gone afterwards. A damaged file gives what it still holds.
std::vector<Refusal> takeUnseenRefusals(const std::filesystem::path& dataFolder);

} // namespace kelvo
