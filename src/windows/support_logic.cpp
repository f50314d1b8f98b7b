#include "windows/support_logic.h"

#include "platform/shell.h"
#include "services/nothing_opened.h"
#include "windows/maker_site.h"

namespace kelvo {

std::string supportPageAddress() {
    return std::string(kMakerSite) + "/support.html";
}

std::string supportMailAddress() {
    return "mailto:" + std::string(kSupportMailbox);
}

SupportLogic::SupportLogic(SupportView& view, AddressOpener& opener, WindowRegistry& windows,
                           MessageBoxes& boxes)
    : m_view(view), m_opener(opener), m_windows(windows), m_boxes(boxes) {}

void SupportLogic::formLoad() {
    m_view.setCaption("kelvo Support");
}

void SupportLogic::supportPageClicked() {
    openAndClose(supportPageAddress());
}

void SupportLogic::mailClicked() {
    openAndClose(supportMailAddress());
}

void SupportLogic::openAndClose(const std::string& address) {
    const int result = m_opener.openUrl(address);
    closeClicked();
    // Said after the close, so the main window coming back does not cover it.
    if (!shellSucceeded(result)) {
        showNothingOpened(m_boxes, notOpenedReason(address, result));
    }
}

void SupportLogic::closeClicked() {
    m_windows.showWindow(kMainWindowName);
    m_view.closeWindow();
}

} // namespace kelvo
