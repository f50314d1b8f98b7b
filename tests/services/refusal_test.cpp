#include "services/refusal.h"

#include "services/error_sink.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace kelvo {
namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(RefusalWordsTest, SaysWhatWasNotDoneWhyAndWhatNowWithoutCodes) {
    const Refusal full =
        describeRefusal(75,
                        "cannot write /home/a b/.local/share/kelvo/en_CLICK.XML: " +
                            std::string(std::strerror(ENOSPC)),
                        "MutPrscg");
    EXPECT_EQ(full.title, "Voice Commands Not Saved");
    EXPECT_TRUE(has(full.message, "/home/a b/.local/share/kelvo/en_CLICK.XML\n")) << full.message;
    EXPECT_TRUE(has(full.message, "the disk is full"));
    EXPECT_TRUE(has(full.message, "kelvo goes on"));
    EXPECT_FALSE(has(full.message, "75"));
    EXPECT_FALSE(has(full.message, "MutPrscg"));
    EXPECT_EQ(full.detail, "Error 75 at MutPrscg");

    const Refusal readOnly =
        describeRefusal(75,
                        "The custom commands could not be backed up: cannot write /d/x.xml: " +
                            std::string(std::strerror(EROFS)),
                        "MutPrscg");
    EXPECT_EQ(readOnly.title, "Backup Not Written");
    EXPECT_TRUE(has(readOnly.message, "the disk is read-only"));
}

// A file that may not be read is no place kelvo may not write to.
TEST(RefusalWordsTest, NoRightIsSaidAsTheReadingOrWritingRefused) {
    const std::string denied = std::strerror(EACCES);
    EXPECT_TRUE(has(describeRefusal(75, "cannot open /h/mouse.ini: " + denied, "MutPri").message,
                    "no right to read it"));
    EXPECT_TRUE(has(describeRefusal(75, "cannot write /h/mouse.ini: " + denied, "MutPwi").message,
                    "no right to write there"));
}

TEST(RefusalWordsTest, APlaylistTheMusicFolderRefusedIsNamedAsOne) {
    const Refusal playlist = describeRefusal(
        75,
        "The playlist 'chicago' could not be written in your music folder: cannot write "
        "/h/Music/chicago.m3u: " +
            std::string(std::strerror(EROFS)),
        "FmouPcit");
    EXPECT_EQ(playlist.title, "Playlist Not Saved");
    EXPECT_TRUE(has(playlist.message, "/h/Music/chicago.m3u\n")) << playlist.message;
}

TEST(RefusalWordsTest, WithoutASystemReasonTheNumberGivesIt) {
    const Refusal denied = describeRefusal(70, "The page could not be opened.", "FmouPhre");
    EXPECT_TRUE(has(denied.message, "no right to read it")) << denied.message;
    EXPECT_NE(denied.title, "kelvo Error");
    // With no path to name, the description is kept on the detail line.
    EXPECT_TRUE(has(denied.detail, "The page could not be opened."));
}

// Any road that dictates (a search, the bookmarks, the music library) may
// meet the missing general model: a box, never the window that ends kelvo.
TEST(RefusalWordsTest, DictationWithoutTheGeneralModelSaysWhyAndWhichPackage) {
    EXPECT_TRUE(error_number::isMachineRefusal(error_number::kNoDictationModel));
    const Refusal none =
        describeRefusal(error_number::kNoDictationModel, "/m/en-us.lm.bin is missing", "MboPsbm");
    EXPECT_EQ(none.title, "Dictation Not Possible");
    EXPECT_EQ(none.message, "kelvo could not search your bookmarks.\n\nkelvo cannot take dictated "
                            "words: it cannot use its general language model: /m/en-us.lm.bin is "
                            "missing.\nInstall the Debian package pocketsphinx-en-us to "
                            "dictate.\n\nkelvo goes on listening.");
}

} // namespace
} // namespace kelvo
