#include "services/nothing_opened.h"

#include "platform/shell.h"
#include "services/message_boxes.h"

namespace kelvo {

namespace {

std::string reasonOf(int shellResult) {
    switch (shellResult) {
    case shell_result::kNoAssociation:
        return "there is no program to open it with (xdg-open is not installed)";
    case shell_result::kFileNotFound:
        return "there is no such file";
    case shell_result::kPathNotFound:
        return "a part of its path is not a folder";
    case shell_result::kAccessDenied:
        return "kelvo may not run the program that opens it";
    case shell_result::kOutOfMemory:
        return "the computer could not start another program just now";
    default:
        return "the program that opens it could not be started";
    }
}

std::string couldNotOpen(const std::string& target, const std::string& reason) {
    return "kelvo could not open " + target + ": " + reason + ".";
}

} // namespace

void showNothingOpened(MessageBoxes& boxes, const std::string& why) {
    boxes.showNotice(kNothingOpenedTitle, why, 1, false);
}

std::string notOpenedReason(const std::string& target, int shellResult) {
    return couldNotOpen(target, reasonOf(shellResult));
}

std::string gaveUpReason(const std::string& target) {
    return couldNotOpen(target, "no program on this computer would open it");
}

void FailedOpenWords::nameAs(const std::string& target, std::string page) {
    m_words[target].page = std::move(page);
}

void FailedOpenWords::sayInBox(const std::string& target, Refusal box) {
    m_words[target].box = std::move(box);
}

std::string FailedOpenWords::nameOf(const std::string& target) const {
    const auto found = m_words.find(target);
    return found == m_words.end() || found->second.page.empty() ? target : found->second.page;
}

std::optional<Refusal> FailedOpenWords::boxOf(const std::string& target) const {
    const auto found = m_words.find(target);
    return found == m_words.end() ? std::nullopt : found->second.box;
}

void reportFailedOpens(Shell& shell, const FailedOpenWords& words, MessageBoxes& boxes) {
    for (const std::string& target : shell.takeFailedOpens()) {
        const std::string name = words.nameOf(target);
        if (std::optional<Refusal> box = words.boxOf(name)) {
            boxes.showRefusal(std::move(*box));
        } else {
            showNothingOpened(boxes, gaveUpReason(name));
        }
    }
}

} // namespace kelvo
