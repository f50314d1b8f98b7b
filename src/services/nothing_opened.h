#pragma once

#include "services/refusal.h"

#include <map>
#include <optional>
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

/// Why the desktop's handler gave up on target after it started: "kelvo
/// could not open <target>: no program on this computer would open it."
std::string gaveUpReason(const std::string& target);

/// How a later failure of an open is said, by the target the shell was
/// given, for targets the user does not know by that name.
class FailedOpenWords {
public:
    /// Says a failure of target as one of page: target only forwards to it.
    void nameAs(const std::string& target, std::string page);
    /// Says a failure of target, or of a page forwarding to it, in this
    /// box, which stays until it is closed.
    void sayInBox(const std::string& target, Refusal box);

    /// The name to say a failure of target with.
    std::string nameOf(const std::string& target) const;
    /// The box set for target, if any.
    std::optional<Refusal> boxOf(const std::string& target) const;

private:
    struct Words {
        std::string page;
        std::optional<Refusal> box;
    };
    std::map<std::string, Words> m_words;
};

/// How often the program asks the shell for opens its handler gave up on.
inline constexpr int kOpenWatchIntervalMs = 500;

/// Says, one notice each (or the box set for it), what the shell's handler
/// gave up opening since the last call.
void reportFailedOpens(Shell& shell, const FailedOpenWords& words, MessageBoxes& boxes);

} // namespace kelvo
