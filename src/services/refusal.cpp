#include "services/refusal.h"

#include "platform/speech/speech_engine.h"
#include "services/error_sink.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace kelvo {

static_assert(error_number::kNoDictationModel == speech::kNoDictationModel);

namespace {

// Said as the right to read or to write once the description tells which.
constexpr const char* kNoRight = "kelvo has no right to use it";

struct SystemReason {
    int code;
    const char* words;
};

// The system's own reasons, as a user would say them.
constexpr std::array kSystemReasons{
    SystemReason{ENOSPC, "the disk is full"},
    SystemReason{EDQUOT, "your share of the disk is used up"},
    SystemReason{EROFS, "the disk is read-only"},
    SystemReason{EACCES, kNoRight},
    SystemReason{EPERM, kNoRight},
    SystemReason{ENOENT, "there is no such file or folder"},
    SystemReason{ENOTDIR, "a file stands where a folder should be"},
    SystemReason{EEXIST, "a file stands where a folder should be"},
    SystemReason{EISDIR, "a folder stands where the file should be"},
    SystemReason{EIO, "the disk could not be read or written"},
    SystemReason{EMFILE, "too many files are open"},
    SystemReason{ENFILE, "too many files are open"},
    SystemReason{ENODEV, "the device is not there"},
    SystemReason{ENXIO, "the device is not there"},
    SystemReason{ENAMETOOLONG, "its name is too long"},
    SystemReason{ELOOP, "its path leads round in a circle of links"},
};

std::string reasonByNumber(int number) {
    switch (number) {
    case error_number::kDiskFull:
        return "the disk is full";
    case error_number::kPermissionDenied:
        return kNoRight;
    case error_number::kFileNotFound:
    case error_number::kPathNotFound:
        return "there is no such file or folder";
    case error_number::kDeviceIo:
        return "the disk could not be read or written";
    case error_number::kTooManyFiles:
        return "too many files are open";
    case error_number::kDeviceUnavailable:
    case error_number::kDiskNotReady:
        return "the device is not there or not ready";
    default:
        return "the file or folder could not be used";
    }
}

/// The system's reason found at the end of the description, and where it
/// starts; npos when the description ends in none.
std::pair<std::string, std::size_t> systemReason(std::string_view description) {
    std::pair<std::string, std::size_t> best{{}, std::string_view::npos};
    for (const SystemReason& reason : kSystemReasons) {
        // The words strerror gives in this locale, not a fixed English text.
        const std::string_view said = std::strerror(reason.code);
        const std::size_t at = description.rfind(said);
        if (!said.empty() && at != std::string_view::npos &&
            (best.second == std::string_view::npos || at > best.second)) {
            best = {reason.words, at};
        }
    }
    return best;
}

/// The first absolute path in the text, up to the reason or the sentence's end.
std::string pathIn(std::string_view text) {
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\'' ||
                               text[i - 1] == '"' || text[i - 1] == '(')) {
            start = i;
            break;
        }
    }
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view rest = text.substr(start);
    for (std::string_view end :
         {std::string_view(": "), std::string_view(", "), std::string_view("' "),
          std::string_view("\" "), std::string_view("'"), std::string_view("\""),
          std::string_view(") "), std::string_view(" could not"), std::string_view(" cannot"),
          std::string_view(" is "), std::string_view(" was ")}) {
        if (const std::size_t at = rest.find(end); at != std::string_view::npos) {
            rest = rest.substr(0, at);
        }
    }
    while (!rest.empty() && (rest.back() == '.' || rest.back() == ':' || rest.back() == ' ')) {
        rest.remove_suffix(1);
    }
    return std::string(rest);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

struct Wording {
    const char* title;
    const char* notDone;
    // What kelvo does now while it runs on.
    const char* now;
    // What is kept, said instead while kelvo is closing.
    const char* kept = "";
};

/// What was being done where the error was trapped, and what follows.
Wording wordingFor(std::string_view location, std::string_view description) {
    if (location == "MutPrscg") {
        if (contains(description, "backed up") || contains(description, "backup")) {
            return {"Backup Not Written", "kelvo could not back up your custom commands.",
                    "Your custom commands themselves are kept as they were; kelvo goes on.",
                    "Your custom commands themselves are kept as they were."};
        }
        return {"Voice Commands Not Saved",
                "kelvo could not add your custom commands to the voice commands.",
                "kelvo goes on with the voice commands it has; your custom commands are kept.",
                "Your custom commands are kept, and added again when kelvo next starts."};
    }
    if (location == "MutPwi" || location == "FsplPcl") {
        return {"Setting Not Saved", "kelvo could not save a setting.",
                "kelvo goes on with the setting as the file holds it."};
    }
    if (location == "MutPri") {
        return {"Settings Not Read", "kelvo could not read its settings.",
                "kelvo goes on with its default settings until the file can be read."};
    }
    if (location == "FmouPsdp") {
        return {"Usage Log Not Saved", "kelvo could not save the record of this session.",
                "Nothing else is lost.", "Nothing else is lost."};
    }
    if (location == "MutPdacc") {
        return {"Command Names Not Updated",
                "kelvo could not rename the custom commands that clash with new ones.",
                "kelvo goes on with the commands as they were."};
    }
    if (startsWith(location, "MutPdx")) {
        return {"Command List Not Read", "kelvo could not read its list of commands.",
                "kelvo goes on without those commands."};
    }
    if (location == "FmouPldg" || location == "FmouPrcrui" || location == "mnuMuteKelvo" ||
        location == "MutPscc") {
        return {"Voice Commands Not Loaded", "kelvo could not load its voice commands.",
                "kelvo goes on with the commands it had."};
    }
    if (location == "FmouPgpl" || location == "FmouPcp" || location == "FmouPpt") {
        return {"Voice Profile Not Saved", "kelvo could not use the voice profile's folder.",
                "kelvo goes on with the profile it had."};
    }
    if (location == "FmouPsl") {
        return {"Music Search Not Saved",
                "kelvo could not put what your music search found in the \"kelvo search\" "
                "playlist, so nothing of it plays.",
                "kelvo goes on listening."};
    }
    if (location == "FmouPcit" && contains(description, "playlist")) {
        return {"Playlist Not Saved", "kelvo could not save the playlist.",
                "kelvo goes on listening."};
    }
    if (location == "FmouPcit") {
        return {"Music Command Not Done", "kelvo could not carry out the music command.",
                "kelvo goes on listening."};
    }
    if (location == "MboPsbm") {
        return {"Bookmark Search Not Done", "kelvo could not search your bookmarks.",
                "kelvo goes on listening."};
    }
    if (location == "FmouPhre") {
        return {"Command Not Carried Out", "kelvo could not carry out the command it heard.",
                "kelvo goes on listening."};
    }
    if (location == "FmouPtfcu") {
        return {"Login Page Not Removed", "kelvo could not remove a temporary login page.",
                "It tries again when kelvo next closes."};
    }
    if (location == "MutPma") {
        return {"kelvo Could Not Start", "kelvo could not prepare its own files.",
                "kelvo cannot run without them."};
    }
    if (location == "MfdPdf" || location == "FmouPttu") {
        return {"Update Not Saved", "kelvo could not save the new files it downloaded.",
                "The files you have are kept; kelvo tries again the next time it closes.",
                "The files you have are kept; kelvo tries again the next time it closes."};
    }
    if (location == "FsplPloa") {
        return {"Page Not Shown", "kelvo could not read the page it was to show.",
                "kelvo goes on."};
    }
    return {"Not Done", "kelvo could not finish what it was doing.", "kelvo goes on."};
}

/// why: what was refused and why, between the words of what was not done
/// and what kelvo does now.
std::string refusalMessage(const Wording& wording, const std::string& why, RefusalMoment moment) {
    std::string message = wording.notDone + why;
    if (moment != RefusalMoment::Running) {
        message += wording.kept;
    }
    if (moment == RefusalMoment::Closing) {
        message += *wording.kept != '\0' ? " " : "";
        message += kClosesWithThisBox;
    } else if (moment == RefusalMoment::Running) {
        message += wording.now;
    }
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    return message;
}

} // namespace

/// "no right" said as the reading or writing the description names.
std::string withTheRightNamed(std::string reason, std::string_view description) {
    if (reason != kNoRight) {
        return reason;
    }
    const bool writing = contains(description, "write") || contains(description, "written") ||
                         contains(description, "make") || contains(description, "save") ||
                         contains(description, "backed up") || contains(description, "replace") ||
                         contains(description, "delete") || contains(description, "remove");
    const bool reading = contains(description, "read") || contains(description, "open");
    if (writing) {
        return "kelvo has no right to write there";
    }
    return reading ? "kelvo has no right to read it" : reason;
}

std::string refusalReason(int number, std::string_view description) {
    std::string reason = systemReason(description).first;
    return withTheRightNamed(reason.empty() ? reasonByNumber(number) : reason, description);
}

Refusal describeRefusal(int number, std::string_view description, std::string_view location,
                        RefusalMoment moment) {
    const Wording wording = wordingFor(location, description);
    auto [reason, reasonAt] = systemReason(description);
    if (reason.empty()) {
        reason = reasonByNumber(number);
    }
    reason = withTheRightNamed(std::move(reason), description);
    const std::string path =
        pathIn(reasonAt == std::string_view::npos ? description : description.substr(0, reasonAt));

    std::string title = wording.title;
    std::string why;
    if (number == error_number::kNoDictationModel) {
        // A file of a system package, not the disk: the engine's words name
        // it and say why; the package brings it back.
        title = "Dictation Not Possible";
        std::string said(description);
        while (!said.empty() && (said.back() == '.' || said.back() == ' ')) {
            said.pop_back();
        }
        why = "\n\nkelvo cannot take dictated words: it cannot use its general language model: " +
              said + ".\nInstall the Debian package " + speech::kSpeechModelPackage +
              " to dictate.\n\n";
    } else {
        if (!path.empty()) {
            why += "\n\nFile or folder: " + path;
        }
        why += "\nWhy: " + reason + ".\n\n";
    }
    std::string detail = "Error " + std::to_string(number) + " at " + std::string(location);
    if (path.empty()) {
        detail += ": " + std::string(description);
    }
    // Kept for a later start when the session ends the program first.
    std::string later = moment == RefusalMoment::Later
                            ? std::string()
                            : refusalMessage(wording, why, RefusalMoment::Later);
    return Refusal{std::move(title), refusalMessage(wording, why, moment), std::move(detail),
                   std::move(later)};
}

} // namespace kelvo
