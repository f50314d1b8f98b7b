#include "speech/dispatch_failure.h"

#include "platform/speech/speech_engine.h"

namespace kelvo {

namespace {

std::string sentence(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
        text.pop_back();
    }
    return text + ".";
}

} // namespace

Refusal dispatchRefusal(const DispatchFailure& failure, const std::string& heard,
                        const char* location) {
    // Said as on every road that dictates.
    if (failure.number() == speech::kNoDictationModel) {
        return describeRefusal(failure.number(), failure.reason(), location);
    }
    const std::string detail =
        "Error " + std::to_string(failure.number()) + " at " + std::string(location);
    return Refusal{"Command Not Finished",
                   "kelvo heard \"" + heard + "\", but it could not " + failure.step() +
                       ".\nWhy: " + sentence(failure.reason()) +
                       "\n\nkelvo goes on listening for commands.",
                   detail};
}

} // namespace kelvo
