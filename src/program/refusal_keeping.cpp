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
    for (Refusal refusal : takeUnseenRefusals(m_dataFolder)) {
        refusal.message = "When kelvo last closed:\n\n" + refusal.message;
        m_boxes.showRefusal(std::move(refusal));
    }
}

} // namespace kelvo
