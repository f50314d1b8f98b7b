#pragma once

#include "platform/status.h"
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

/// What was kept for this start, and whether it stays for the next ones.
struct UnseenRefusals {
    /// Oldest first, each once.
    std::vector<Refusal> refusals;
    /// Why the file could not be removed (a read-only data folder): the
    /// same refusals come again at every start.
    Status notRemoved;
};

/// Takes the kept refusals out of the data folder; the file is gone
/// afterwards unless notRemoved says why not. A damaged file gives what it
/// still holds.
UnseenRefusals takeUnseenRefusals(const std::filesystem::path& dataFolder);

} // namespace kelvo
