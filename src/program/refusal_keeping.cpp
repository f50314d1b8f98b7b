#include "program/refusal_keeping.h"

#include "startup/unseen_refusals.h"

namespace kelvo {

RefusalKeeping::RefusalKeeping(MessageBoxes& boxes, const std::filesystem::path& dataFolder)
    : m_boxes(boxes), m_dataFolder(dataFolder) {}

void RefusalKeeping::sessionEnds() {
    m_boxes.holdRefusals(
        [this](const Refusal& refusal) { keepUnseenRefusal(m_dataFolder, refusal); });
}

void RefusalKeeping::sayKept() {
    // Left for the next start: the program ends with the box on screen.
    if (m_boxes.startRefused()) {
        return;
    }
    UnseenRefusals kept = takeUnseenRefusals(m_dataFolder);
    for (Refusal& refusal : kept.refusals) {
        refusal.message = "When kelvo last closed:\n\n" + refusal.message;
        m_boxes.showRefusal(std::move(refusal));
    }
    if (!kept.refusals.empty() && !kept.notRemoved.ok()) {
        const std::string& why = kept.notRemoved.message();
        m_boxes.showRefusal(
            {"Old Problems Not Cleared",
             "kelvo could not clear the problems it kept when it last closed, so it says them "
             "again each time it starts.\n\nFile or folder: " +
                 (m_dataFolder / kUnseenRefusalsFile).string() +
                 "\nWhy: " + refusalReason(kept.notRemoved.number(), why) +
                 ".\n\nThey stop once kelvo may write to that folder again.",
             "Error " + std::to_string(kept.notRemoved.number()) + ": " + why});
    }
}

} // namespace kelvo
