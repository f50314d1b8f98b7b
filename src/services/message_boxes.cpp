#include "services/message_boxes.h"

#include <cstdio>
#include <utility>

namespace kelvo {

namespace {

BoxStyle parseStyle(std::string_view style) {
    if (style == "ok") {
        return BoxStyle::Ok;
    }
    if (style == "yesno") {
        return BoxStyle::YesNo;
    }
    return BoxStyle::None;
}

int answerCode(BoxButton button) {
    switch (button) {
    case BoxButton::Yes:
        return kAnswerYes;
    case BoxButton::No:
        return kAnswerNo;
    case BoxButton::Ok:
    case BoxButton::Closed:
        break;
    }
    return kAnswerOk;
}

std::string answerText(BoxButton button) {
    // A box closed by its window button gives no answer at all.
    if (button == BoxButton::Closed) {
        return {};
    }
    return std::to_string(answerCode(button));
}

} // namespace

std::string formatErrorReport(int number, std::string_view description, std::string_view location) {
    std::string text = std::to_string(number);
    text += ": ";
    text += description;
    text += '\n';
    text += location;
    return text;
}

MessageBoxes::MessageBoxes(MessageBoxState& state, DialogPort& dialogs, AppControl& app)
    : m_state(state), m_dialogs(dialogs), m_app(app) {}

int MessageBoxes::custMsgBox(const std::string& title, std::string_view style,
                             const std::string& message, bool modal) {
    m_state.msgBoxAnswer.clear();
    // The action travels with this box, so no later box can fire it.
    std::string action = std::exchange(m_state.pendingAction, {});
    const BoxStyle boxStyle = parseStyle(style);
    if (modal) {
        const BoxButton button = m_dialogs.showMessageBoxModal(title, boxStyle, message);
        // Our own answer, even when a nested box has since overwritten the
        // shared one.
        carryOut(button, action);
        return answerCode(button);
    }
    m_dialogs.showMessageBoxModeless(
        title, boxStyle, message,
        [this, action = std::move(action)](BoxButton button) { carryOut(button, action); });
    return kAnswerOk;
}

void MessageBoxes::carryOut(BoxButton button, const std::string& actionAtShow) {
    m_state.msgBoxAnswer = answerText(button);
    if (button != BoxButton::Yes) {
        return;
    }
    if (actionAtShow == "Quit") {
        m_app.pumpEvents();
        if (m_app.questionnaireTakesOverQuit()) {
            return;
        }
        m_app.backupCustomStore();
        m_app.quitProgram();
    } else if (actionAtShow == "Shutdown") {
        m_app.backupCustomStore();
        showNotice(kShutdownComment, "", 0, false);
        m_app.shutdownComputer(
            kShutdownDelaySeconds, kShutdownComment, [this](const std::string& reason) {
                showRefusal({"Computer Not Shut Down",
                             "kelvo could not shut the computer down.\nWhy: " + reason +
                                 ".\n\nkelvo goes on; save your work and shut "
                                 "the computer down from the desktop.",
                             ""});
            });
    }
}

void MessageBoxes::showNotice(const std::string& first, const std::string& second, int autoClose,
                              bool modal) {
    m_dialogs.showNotice(first, second, autoClose != 0, kNoticeAutoCloseMs, modal);
}

void MessageBoxes::showRuntimeError(const std::string& title, const std::string& message) {
    m_dialogs.showRuntimeError(title, message, [this] { m_app.endProgramNow(); });
}

int MessageBoxes::showErrorDialog(const std::string& title, std::string_view style,
                                  const std::string& message, const std::string& linkCaption,
                                  const std::string& linkAction, bool modal) {
    m_state.msgBoxAnswer.clear();
    auto onLink = [this, linkAction] {
        if (linkAction != "AudioProblem") {
            return;
        }
        if (m_audioProblemHandler) {
            m_audioProblemHandler();
        }
        m_app.endProgramNow();
    };
    const BoxButton button =
        m_dialogs.showErrorDialog(title, parseStyle(style), message, linkCaption, modal, onLink);
    if (!modal) {
        return kAnswerOk;
    }
    m_state.msgBoxAnswer = answerText(button);
    return answerCode(button);
}

void MessageBoxes::reportError(int number, std::string_view description,
                               std::string_view location) {
    if (error_number::isMachineRefusal(number)) {
        // Not through custMsgBox: a pending Quit belongs to the question that
        // set it, not to this report.
        const RefusalMoment moment = m_keepRefusal   ? RefusalMoment::Later
                                     : m_closingDown ? RefusalMoment::Closing
                                                     : RefusalMoment::Running;
        showRefusal(describeRefusal(number, description, location, moment));
        return;
    }
    showRuntimeError("kelvo Error", formatErrorReport(number, description, location));
}

void MessageBoxes::showRefusal(Refusal refusal) {
    if (m_startRefused) {
        // The program ends once the box that stopped the start is closed:
        // nobody would see this one.
        std::fprintf(stderr, "kelvo: %s: %s\n", refusal.title.c_str(), refusal.message.c_str());
        return;
    }
    if (m_keepRefusal) {
        m_keepRefusal(refusal);
        return;
    }
    for (const Refusal& waiting : m_refusals) {
        if (waiting.title == refusal.title && waiting.message == refusal.message) {
            return;
        }
    }
    m_refusals.push_back(std::move(refusal));
    if (!m_refusalShown) {
        showNextRefusal();
    }
}

void MessageBoxes::showNextRefusal() {
    if (m_refusals.empty()) {
        m_refusalShown = false;
        return;
    }
    m_refusalShown = true;
    const Refusal& next = m_refusals.front();
    m_dialogs.showRefusal(next.title, next.message, next.detail, [this] {
        // Held refusals took the queue, the one on screen with it.
        if (!m_refusals.empty()) {
            m_refusals.pop_front();
        }
        showNextRefusal();
    });
}

void MessageBoxes::showStartRefusal(Refusal refusal) {
    waitForRefusals();
    m_startRefused = true;
    m_refusalShown = true;
    m_dialogs.showRefusal(refusal.title, refusal.message, refusal.detail,
                          [this] { m_app.endProgramNow(); });
}

bool MessageBoxes::startRefused() const {
    return m_startRefused;
}

bool MessageBoxes::refusalsPending() const {
    return !m_refusals.empty();
}

void MessageBoxes::waitForRefusals() {
    m_dialogs.waitUntil([this] { return m_refusals.empty(); });
}

void MessageBoxes::closingDown() {
    m_closingDown = true;
}

void MessageBoxes::holdRefusals(std::function<void(const Refusal&)> keep) {
    m_keepRefusal = std::move(keep);
    // The one on screen too: closing it is not known to be reading it.
    std::deque<Refusal> waiting = std::exchange(m_refusals, {});
    for (const Refusal& refusal : waiting) {
        m_keepRefusal(refusal);
    }
}

void MessageBoxes::showAudioSetupError() {
    const std::string message =
        "Audio Setup Error - either a mic is not plugged in, or an audio driver for the mic is "
        "disabled.\n\nkelvo will not operate correctly until this problem is resolved.  Click the "
        "link below for help.  Additional help may be available at https://kelvo.example.org.";
    showErrorDialog("Error", "ok", message, "Click here for help - this will close kelvo",
                    "AudioProblem", true);
}

void MessageBoxes::setAudioProblemHandler(std::function<void()> handler) {
    m_audioProblemHandler = std::move(handler);
}

} // namespace kelvo
