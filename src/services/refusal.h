#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// How a box shown on the way out ends.
inline constexpr std::string_view kClosesWithThisBox = "kelvo closes once you close this box.";

/// Something the user's machine refused (a full or read-only disk, a file
/// or folder that is not there, no right to write), as the user reads it.
struct Refusal {
    /// What happened, e.g. "Backup Not Written"; never the fatal window's title.
    std::string title;
    /// What was not done, the system's reason in words, and what kelvo does now.
    std::string message;
    /// The error number and location code, for a small line under the text.
    std::string detail;
    /// The message as said at a later start when nobody could read it now;
    /// empty when the message fits then as it stands.
    std::string later = {};

    bool operator==(const Refusal&) const = default;
};

/// The system's reason in words ("the disk is full"): the one the
/// description ends with, else the one the error number stands for.
std::string refusalReason(int number, std::string_view description);

/// When the user reads a refusal, which decides what it says follows.
enum class RefusalMoment {
    /// While kelvo runs on: what it does now.
    Running,
    /// During a quit: what is kept, and that kelvo ends once it is closed.
    Closing,
    /// At a later start, kept from a close-down nobody saw: what is kept.
    Later,
};

/// Puts a trapped refusal of the machine into words: the description's last
/// ": " part is the system's reason when it is one, the location code says
/// what was being done and what follows.
Refusal describeRefusal(int number, std::string_view description, std::string_view location,
                        RefusalMoment moment = RefusalMoment::Running);

} // namespace kelvo
