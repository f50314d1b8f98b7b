#pragma once

#include "platform/status.h"
#include "services/refusal.h"

#include <stdexcept>
#include <string>

namespace kelvo {

/// A step of the recognition road that failed; caught at the top of the
/// road, where the listening is put right and the user told in a box.
class DispatchFailure : public std::runtime_error {
public:
    DispatchFailure(int number, const std::string& step, const std::string& reason)
        : std::runtime_error(step + ": " + reason), m_number(number), m_step(step),
          m_reason(reason) {}
    int number() const { return m_number; }
    /// What could not be done, as the user reads it ("switch dictation on").
    const std::string& step() const { return m_step; }
    /// Why, as the engine or the system said it.
    const std::string& reason() const { return m_reason; }

private:
    int m_number;
    std::string m_step;
    std::string m_reason;
};

/// Throws the failure of a step that must not be skipped silently.
inline void require(const Status& status, const char* step) {
    if (!status.ok()) {
        throw DispatchFailure(status.number(), step, status.message());
    }
}

/// What the user reads when a step failed on the road of the phrase heard:
/// what could not be done and why. The commands listen again afterwards,
/// so the box says so; without the general language model it says that
/// dictation is not possible and which package brings the model.
Refusal dispatchRefusal(const DispatchFailure& failure, const std::string& heard,
                        const char* location);

} // namespace kelvo
