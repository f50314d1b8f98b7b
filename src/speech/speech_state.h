#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo {

/// Files of the data folder the start found damaged and could not put back
/// (a read-only data folder); its box told the user, so their readers go on
/// without them and say nothing more.
struct DamagedDataFiles {
    std::vector<std::string> names;

    /// True when the start told the user that this file is damaged.
    bool told(const std::string& file) const {
        return std::find(names.begin(), names.end(), file) != names.end();
    }
};

/// Grammar files of the data folder.
inline constexpr const char* kGrammarFile = "en_CLICK.XML";
inline constexpr const char* kSleepGrammarFile = "en_CLICK_mute.XML";
inline constexpr const char* kTrainingGrammarFile = "min.xml";

/// What the speech side keeps for the whole run.
struct SpeechState {
    /// Asleep: only the sleep grammar listens. The two are always set
    /// together; `asleep` drives the indicator, `muted` the grammar that
    /// follows a training.
    bool muted = false;
    bool asleep = false;
    /// True while the engine listens through a working audio input; false
    /// before it starts, once it is released and when no input works.
    /// Nothing may say that kelvo listens while it is false.
    bool hearing = false;
    /// Commands carried out since the grammars were last reloaded.
    std::int16_t commandCounter = 0;
    /// The normal grammar's file name in the data folder.
    std::string grammarFile = kGrammarFile;
    /// A grammar among them that fails to load leaves the engine without
    /// its commands.
    DamagedDataFiles damagedDataFiles{};
    /// Why the profile wizards were opened; "MissingDefault - " and a name
    /// when the engine start found no profile of that name.
    std::string profileDialogMode;
};

} // namespace kelvo
