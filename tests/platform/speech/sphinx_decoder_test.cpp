#include "platform/speech/sphinx_decoder.h"

#include "fakes/temp_dir.h"
#include "platform/speech/speech_engine.h"

#include <gtest/gtest.h>

namespace kelvo::speech {
namespace {

SphinxDecoderOptions withSettings(std::vector<std::string> settings) {
    SphinxDecoderOptions options;
    options.model = installedSphinxModel();
    options.extraArguments = std::move(settings);
    return options;
}

TEST(SphinxDecoderSettings, ASettingGivenAgainReplacesTheProgramsOwn) {
    // The library refuses a name given twice, so this only starts when
    // "-topn" replaced the program's value instead of being added.
    EXPECT_TRUE(SphinxDecoder::create(withSettings({"-topn", "8"})).ok());
    EXPECT_TRUE(SphinxDecoder::create(withSettings({"-topn", "8", "-beam", "1e-40"})).ok());
}

TEST(SphinxDecoderSettings, ANameWithoutItsValueIsRefused) {
    auto decoder = SphinxDecoder::create(withSettings({"-topn", "8", "-beam"}));
    ASSERT_FALSE(decoder.ok());
    EXPECT_NE(decoder.error().message().find("pairs"), std::string::npos);
}

TEST(SphinxDecoderModel, AMissingOrUnreadableModelNamesTheFile) {
    fakes::TempDir dir;
    const SphinxModelPaths installed = installedSphinxModel();
    const struct {
        SphinxModelPaths model;
        std::filesystem::path named;
        std::string why;
    } cases[] = {
        {{dir / "en-us", installed.dictionary, {}}, dir / "en-us", "is missing"},
        // A folder where the dictionary should be cannot be read as one.
        {{installed.acousticModel, dir.path(), {}}, dir.path(), "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SphinxDecoderOptions options;
        options.model = c.model;
        auto decoder = SphinxDecoder::create(options);
        ASSERT_FALSE(decoder.ok()) << c.why;
        EXPECT_EQ(decoder.error().number(), kNoSpeechModel);
        EXPECT_EQ(decoder.error().message(), c.named.string() + " " + c.why);
    }
}

} // namespace
} // namespace kelvo::speech
