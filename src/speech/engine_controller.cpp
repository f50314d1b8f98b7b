#include "speech/engine_controller.h"

#include "speech/feedback.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace kelvo {

using speech::LoadOption;
using speech::RuleState;

namespace {

struct RankedEngine {
    std::string_view description;
    float rank;
};

constexpr std::array<RankedEngine, 5> kEngineRanks = {{
    {"Microsoft English Recognizer v5.1", 5.1F},
    {"Microsoft English (U.S.) v6.0 Recognizer", 6.0F},
    {"Microsoft English (U.S.) v6.1 Recognizer", 6.1F},
    {"Microsoft Speech Recognizer 8.0for Windows (English - US)", 8.0F},
    {"Microsoft Speech Recognizer 8.0 for Windows (English - US)", 8.0F},
}};

struct EngineProperty {
    const char* name;
    long value;
};

constexpr std::array<EngineProperty, 3> kEngineSettings = {{
    {"AdaptationOn", 0},
    {"ResourceUsage", 85},
    {"PersistedBackgroundAdaptation", 0},
}};

constexpr std::array<EngineProperty, 3> kConfidenceThresholds = {{
    {"LowConfidenceThreshold", 45},
    {"NormalConfidenceThreshold", 75},
    {"HighConfidenceThreshold", 105},
}};

// "Object variable not set": a step needs an object an earlier action did
// not make.
constexpr int kObjectNotSet = 91;
// "Invalid procedure call": no engine to choose from.
constexpr int kNoEngine = 5;

constexpr const char* kErrorLocation = "FmouPCE";

} // namespace

float engineRank(std::string_view description) {
    for (const auto& engine : kEngineRanks)
        if (engine.description == description)
            return engine.rank;
    return 0.0F;
}

void SpeechObjects::release() {
    grammar.reset();
    rc.reset();
    recognizer.reset();
}

EngineController::EngineController(speech::SpeechPlatform& platform, speech::SpeechEventSink& sink,
                                   SpeechState& state, std::filesystem::path dataFolder,
                                   MessageBoxes& boxes, AppControl& app, FeedbackPort& feedback)
    : m_platform(platform), m_events(*this, sink), m_state(state),
      m_dataFolder(std::move(dataFolder)), m_boxes(boxes), m_app(app), m_feedback(feedback) {}

Status EngineController::controlEngine(std::string_view action, const std::string& profileName) {
    if (action == engine_action::kShutdown)
        return shutdown();
    if (action == engine_action::kCrankUpEngine)
        return crankUpEngine(profileName);
    if (action == engine_action::kGetAudioInput)
        return getAudioInput();
    if (action == engine_action::kStartListening)
        return startListening();
    return Status::failure(error_number::kInvalidCall,
                           "Unknown engine action \"" + std::string(action) + "\"");
}

Status EngineController::fail(const Status& error) {
    m_boxes.showRuntimeError("kelvo Error",
                             formatErrorReport(error.number(), error.message(), kErrorLocation) +
                                 "\n" + m_step);
    return error;
}

// The model comes with a package of the system, not with kelvo: the user
// can put it back.
Status EngineController::refuseWithoutModel(const Status& error) {
    m_boxes.showStartRefusal(
        Refusal{"kelvo Cannot Hear",
                "kelvo cannot hear without its speech model, and it cannot use the one in " +
                    m_platform.speechModelFolder().string() + ": " + error.message() +
                    ".\n\nInstall the Debian package " + std::string(speech::kSpeechModelPackage) +
                    ", then start kelvo again.\n\nkelvo ends when you close this box.",
                ""});
    return error;
}

void EngineController::showHearing(bool hearing) {
    m_state.hearing = hearing;
    const bool listening = hearing && !m_state.asleep;
    m_feedback.setListeningIndicator(listening ? kIndicatorListening : kIndicatorAsleep);
    m_feedback.setTrayIcon(listening ? TrayIconKind::Listening : TrayIconKind::Asleep,
                           listening ? kListeningTip : kNotListeningTip);
    if (listening) {
        m_feedback.welcome();
    }
}

bool EngineController::passesOver(const std::string& fileName) {
    if (!m_state.damagedDataFiles.told(fileName))
        return false;
    if (std::find(m_passedOverSaid.begin(), m_passedOverSaid.end(), fileName) !=
        m_passedOverSaid.end())
        return true;
    m_passedOverSaid.push_back(fileName);
    const std::string damaged = grammarPath(fileName).string() +
                                " is damaged, and kelvo could not put it back at its start.";
    const std::string mend = "\n\nOnce kelvo may write to its data folder, start it again: the "
                             "file is then put back as installed.";
    if (fileName == kSleepGrammarFile)
        m_boxes.showRefusal(
            Refusal{"kelvo Cannot Sleep",
                    "kelvo cannot go to sleep until its sleep grammar is mended: " + damaged +
                        "\n\nkelvo stays awake and listening meanwhile." + mend,
                    ""});
    else if (fileName == m_state.grammarFile)
        m_boxes.showRefusal(Refusal{"kelvo Cannot Listen",
                                    "kelvo cannot listen to your commands until its grammar is "
                                    "mended: " +
                                        damaged + "\n\nkelvo sleeps meanwhile." + mend,
                                    ""});
    return true;
}

Status EngineController::missing(const char* what) {
    return fail(
        Status::failure(kObjectNotSet, std::string("Object variable not set (") + what + ")"));
}

Status EngineController::shutdown() {
    m_step = "s1";
    m_objects.release();
    m_inputLost = false;
    m_inputAwaited = false;
    forgetPendingDictation();
    if (m_state.hearing)
        showHearing(false);
    return {};
}

Status EngineController::crankUpEngine(const std::string& profileName) {
    m_step = "cue1";
    // A context and grammar of an earlier recognizer must not outlive it.
    m_objects.release();
    m_inputLost = false;
    m_inputAwaited = false;
    forgetPendingDictation();
    if (m_state.hearing)
        showHearing(false);
    auto recognizer = m_platform.createRecognizer();
    if (!recognizer && recognizer.error().number() == speech::kNoSpeechModel)
        return refuseWithoutModel(recognizer.error());
    if (!recognizer)
        return fail(recognizer.error());
    m_objects.recognizer = std::move(recognizer).value();
    auto& engine = *m_objects.recognizer;

    m_step = "cue2";
    auto tokens = engine.getRecognizers("Language=409", "");
    if (!tokens)
        return fail(tokens.error());

    m_step = "cue3";
    float bestRank = 0.0F;
    const speech::SpeechToken* chosen = nullptr;
    for (const auto& token : *tokens) {
        const float rank = engineRank(token.description);
        if (rank > bestRank) {
            bestRank = rank;
            chosen = &token;
        }
    }

    m_step = "cue4";
    if (chosen == nullptr) {
        if (tokens->empty())
            return fail(Status::failure(kNoEngine, "No speech engine for Language=409"));
        chosen = &tokens->front();
    }

    m_step = "cue5";
    if (auto status = engine.setRecognizer(*chosen); !status)
        return fail(status);

    if (!profileName.empty()) {
        m_step = "cue6";
        auto profiles = engine.getProfiles();
        if (!profiles)
            return fail(profiles.error());
        m_step = "cue7";
        bool found = false;
        for (const auto& profile : *profiles) {
            if (profile.description == profileName) {
                if (auto status = engine.setProfile(profile); !status)
                    return fail(status);
                found = true;
                break;
            }
        }
        if (!found) {
            m_step = "cue8";
            m_state.profileDialogMode = "MissingDefault - " + profileName;
        }
    }
    m_step = "cue10";
    return {};
}

Status EngineController::getAudioInput() {
    m_step = "gai1";
    if (!m_objects.recognizer)
        return missing("recognizer");

    m_step = "gai2";
    auto input = m_platform.defaultAudioInput();
    Status status = input ? Status{} : input.error();
    if (status) {
        m_step = "gai3";
        status = m_objects.recognizer->setAudioInput(*input);
    }
    // A missing or broken input is the user's set-up, not a program fault:
    // a headset plugged in or a sound server started later is taken up then.
    m_inputAwaited = !status;
    if (!status)
        std::fprintf(stderr, "kelvo: no audio input yet: %s\n", status.message().c_str());
    return {};
}

Status EngineController::startListening() {
    m_step = "sl1";
    if (!m_objects.recognizer)
        return missing("recognizer");
    m_objects.grammar.reset();
    m_objects.rc.reset();
    m_inputLost = false;
    forgetPendingDictation();
    if (m_state.hearing)
        showHearing(false);
    auto context = m_objects.recognizer->createRecoContext(m_events);

    m_step = "sl2";
    if (!context) {
        m_boxes.custMsgBox("Error", "ok", "Err - voice object is nothing", false);
        context = m_platform.createBareRecoContext(m_events);
        if (!context)
            return fail(context.error());
    }
    m_objects.rc = std::move(context).value();

    m_step = "sl3";
    m_app.pumpEvents();

    // The objects are looked up again after every pump: a handler that ran
    // meanwhile may have shut the engine down.
    m_step = "sl4";
    if (!m_objects.rc)
        return missing("recognition context");
    for (unsigned bit :
         {speech::event_interest::kRecognition, speech::event_interest::kRequestUI}) {
        if (auto status = m_objects.rc->setEventInterests(m_objects.rc->eventInterests() | bit);
            !status)
            return fail(status);
    }

    m_step = "sl5";
    auto grammar = m_objects.rc->createGrammar(1);
    if (!grammar)
        return fail(grammar.error());
    m_objects.grammar = std::move(grammar).value();

    m_step = "sl6";
    m_app.pumpEvents();

    m_step = "sl7";
    if (!m_objects.grammar)
        return missing("grammar");
    if (auto status = m_objects.grammar->dictationLoad("", LoadOption::Static); !status)
        return fail(status);
    if (auto status = m_objects.grammar->dictationSetState(RuleState::Inactive); !status)
        return fail(status);

    m_step = "sl8";
    // A restart on another profile while asleep stays asleep. Without its
    // listening grammar the program can only sleep, and says so.
    if (!m_state.muted && passesOver(m_state.grammarFile))
        m_state.muted = m_state.asleep = true;
    const std::string file = m_state.muted ? kSleepGrammarFile : m_state.grammarFile;
    if (!m_state.damagedDataFiles.told(file)) {
        if (auto status =
                m_objects.grammar->cmdLoadFromFile(grammarPath(file).string(), LoadOption::Dynamic);
            !status)
            return fail(status);
    }

    m_step = "sl9";
    m_app.pumpEvents();

    m_step = "sl10";
    if (!m_objects.grammar)
        return missing("grammar");
    for (RuleState state :
         {RuleState::Inactive, RuleState::Active, RuleState::Inactive, RuleState::Active}) {
        if (auto status = m_objects.grammar->cmdSetRuleIdState(speech::kAllRules, state); !status)
            return fail(status);
    }
    m_app.pumpEvents();

    m_step = "sl11";
    if (!m_objects.rc)
        return missing("recognition context");
    for (const auto& setting : kEngineSettings) {
        if (auto status = m_objects.rc->recognizer().setPropertyNumber(setting.name, setting.value);
            !status)
            return fail(status);
    }
    m_app.pumpEvents();

    m_step = "sl12";
    if (!m_objects.rc)
        return missing("recognition context");
    for (const auto& setting : kConfidenceThresholds) {
        if (auto status = m_objects.rc->recognizer().setPropertyNumber(setting.name, setting.value);
            !status)
            return fail(status);
    }
    if (m_inputAwaited) {
        waitForInput("kelvo found no working microphone. It starts listening as soon as one "
                     "is there.");
        // Shown only now, so the input is taken up even while the box is open.
        m_feedback.setBusyPointer(false);
        m_boxes.showAudioSetupError();
        return {};
    }
    // An input that stopped while events ran has been shown as such.
    showHearing(!m_inputLost);
    return {};
}

void EngineController::inputLost(const speech::InputLostEvent& event) {
    // Said once a loss; without a context in use there is nothing to lose.
    if (m_inputLost || !m_objects.rc)
        return;
    std::fprintf(stderr, "kelvo: listening stopped: %s\n", event.reason.c_str());
    waitForInput("The microphone stopped working. kelvo listens again as soon as it is back.");
}

void EngineController::waitForInput(const std::string& balloon) {
    m_inputLost = true;
    showHearing(false);
    if (!std::exchange(m_lossSaid, true))
        m_feedback.showBalloon(kNotListeningTip, balloon);
    if (m_onInputLost)
        m_onInputLost();
}

bool EngineController::retakeInput() {
    if (!m_inputLost || !m_objects.rc)
        return true;
    speech::Recognizer& recognizer = m_objects.rc->recognizer();
    if (m_inputAwaited) {
        auto input = m_platform.defaultAudioInput();
        if (!input || !recognizer.setAudioInput(*input))
            return false;
        m_inputAwaited = false;
    }
    if (Status back = recognizer.refreshProfile(); !back)
        return false;
    m_inputLost = false;
    showHearing(true);
    return true;
}

} // namespace kelvo
