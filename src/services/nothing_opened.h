#pragma once

#include <string>

namespace kelvo {

class MessageBoxes;
class Shell;

/// Title of the passing notice that says a page, file or program the user
/// asked for did not open.
inline constexpr const char* kNothingOpenedTitle = "Nothing was opened";

/// Says in the passing notice that nothing was opened, and why; the program
/// goes on.
void showNothingOpened(MessageBoxes& boxes, const std::string& why);

/// Why the desktop did not open target, from a failed shell result, in
/// plain words: "kelvo could not open <target>: <reason>."
std::string notOpenedReason(const std::string& target, int shellResult);

/// How often the program asks the shell for opens its handler gave up on.
inline constexpr int kOpenWatchIntervalMs = 500;

/// Says, one notice each, what the shell's handler gave up opening since
/// the last call.
void reportFailedOpens(Shell& shell, MessageBoxes& boxes);

} // namespace kelvo
