#include "speech/sleep_wake.h"

#include "services/error_sink.h"

namespace kelvo {

using speech::LoadOption;
using speech::RuleState;

namespace {

constexpr int kObjectNotSet = 91;

struct StateTexts {
    const char* grammarFile; // null: the normal grammar
    int indicator;
    const char* balloonTitle;
    const char* balloonText;
    TrayIconKind icon;
    const char* tip;
};

constexpr StateTexts kSleep{
    kSleepGrammarFile, kIndicatorAsleep,     "Kelvo Is Asleep & No Longer Listening",
    "Kelvo is Asleep", TrayIconKind::Asleep, "Kelvo Is NOT Listening"};
constexpr StateTexts kWake{nullptr,          kIndicatorListening,     "Kelvo Is Awake & Listening",
                           "Kelvo is Awake", TrayIconKind::Listening, "Kelvo Is Listening"};

/// Shows the state on the indicator and the tray, with its balloon when
/// asked.
void showState(FeedbackPort& feedback, bool hearing, const StateTexts& texts, bool balloon) {
    if (!hearing) {
        // The grammar waits for the input to come back (a custom-command
        // save loads it this way); until then nothing says kelvo listens.
        feedback.setListeningIndicator(kSleep.indicator);
        feedback.setTrayIcon(kSleep.icon, kSleep.tip);
        return;
    }
    feedback.setListeningIndicator(texts.indicator);
    if (balloon)
        feedback.showBalloon(texts.balloonTitle, texts.balloonText);
    feedback.setTrayIcon(texts.icon, texts.tip);
}

} // namespace

void showNotListeningNotice(MessageBoxes& boxes, const std::string& cannot, bool comesBack,
                            bool modal) {
    boxes.showNotice("kelvo is not listening, so " + cannot + ".",
                     comesBack ? "Check that a microphone is plugged in and its driver is on: "
                                 "kelvo listens again as soon as it is back."
                               : "Check that a microphone is plugged in and its driver is on, "
                                 "then start kelvo again.",
                     1, modal);
}

SleepWake::SleepWake(EngineController& engine, SpeechState& state, AppControl& app,
                     FeedbackPort& feedback, ToneOutput& tone)
    : m_engine(engine), m_state(state), m_app(app), m_feedback(feedback), m_tone(tone) {}

Result<speech::SpeechGrammar*> SleepWake::grammar() {
    if (auto* grammar = m_engine.objects().grammar.get())
        return grammar;
    return Status::failure(kObjectNotSet, "Object variable not set (grammar)");
}

Status SleepWake::muteUnmute(std::int16_t mode) {
    if (mode != kModeSleep && mode != kModeToggle && mode != kModeWake)
        return Status::failure(error_number::kInvalidCall,
                               "Unknown sleep mode " + std::to_string(mode));
    // Chosen before any pump runs, from the state the caller saw.
    const bool sleep = mode == kModeSleep || (mode == kModeToggle && !m_state.asleep);
    const StateTexts& texts = sleep ? kSleep : kWake;

    auto g = grammar();
    if (!g)
        return g.error();
    const std::string file = texts.grammarFile != nullptr ? texts.grammarFile : m_state.grammarFile;
    // A grammar the start could not put back would fail to load: the state
    // in force holds, and the engine has said why. The feedback of the
    // phrase showed the tray as listening, so the state is shown again.
    if (m_engine.passesOver(file)) {
        showState(m_feedback, m_state.hearing, m_state.asleep ? kSleep : kWake, false);
        return {};
    }

    // Ends any dictation of a search or location still waiting for words.
    if (auto s = (*g)->cmdSetRuleIdState(speech::kAllRules, RuleState::Inactive); !s)
        return s;
    m_app.pumpEvents();
    if (g = grammar(); !g)
        return g.error();
    if (auto s = (*g)->dictationSetState(RuleState::Inactive); !s)
        return s;
    if (auto s = (*g)->dictationLoad("", LoadOption::Static); !s)
        return s;
    m_engine.forgetPendingDictation();
    m_app.pumpEvents();

    if (g = grammar(); !g)
        return g.error();
    if (auto s = (*g)->cmdLoadFromFile(m_engine.grammarPath(file).string(), LoadOption::Dynamic);
        !s)
        return s;
    // Both flags follow the grammar at once, so nothing run by the pumps
    // below sees them disagree with each other or with what is listening.
    m_state.asleep = sleep;
    m_state.muted = sleep;

    if (auto s = (*g)->cmdSetRuleIdState(speech::kAllRules, RuleState::Inactive); !s)
        return s;
    m_app.pumpEvents();
    if (g = grammar(); !g)
        return g.error();
    if (auto s = (*g)->cmdSetRuleIdState(speech::kAllRules, RuleState::Active); !s)
        return s;

    showState(m_feedback, m_state.hearing, texts, true);
    return {};
}

void SleepWake::MakeBeep(std::int32_t hertz, std::int32_t milliseconds) {
    m_tone.playTone(hertz, milliseconds);
}

} // namespace kelvo
