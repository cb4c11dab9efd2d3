/*
 * Installs the built game into a folder of its own and checks the result as a desktop would use
 * it. SetUp runs the install before each test, so a test may change or move its tree freely. One
 * test hands the desktop entry and metadata to the system's validators. The other moves the tree,
 * starts the game on a display and reads its screen.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "desktop/support/DesktopTest.hpp"
#include "desktop/support/GameScreenReading.hpp"

namespace Pelmar::Testing {

using namespace std::chrono_literals;

/// The game as `cmake --install` lays it out, under a prefix of its own.
class InstallationJourney : public DesktopTest {
protected:
    static constexpr const char* kId = "com.pelmar.vorlin";

    // The space in the folder's name is deliberate: it shows whether paths are quoted where they
    // must be.
    InstallationJourney() : prefix_(Folder("somewhere else/prefix")) {}

    void SetUp() override {
        // The assertion ends the test here if the install fails or takes over 120 seconds, and
        // shows the output of the install.
        ASSERT_EQ(ChildProcess::Run({.command = {CMAKE_COMMAND, "--install", VORLIN_BUILD_FOLDER, "--prefix", prefix_},
                                     .outputFile = Folder("install") / "output.txt"},
                                    120s),
                  0)
            << ReadFile(Folder("install") / "output.txt");
    }

    // The path must be relative, because an absolute one would replace the prefix instead of
    // extending it.
    std::filesystem::path Installed(const std::string& path) const { return prefix_ / path; }

    /// Gives the exit code; what the validator says goes to the failure's message.
    int Validate(const std::vector<std::string>& command) {
        const std::filesystem::path output = Folder("validation") / "output.txt";
        const int code = ChildProcess::Run({.command = command, .outputFile = output});
        if (code != 0) ADD_FAILURE() << command.front() << ":\n" << ReadFile(output);
        return code;
    }

    std::filesystem::path prefix_;
};

TEST_F(InstallationJourney, TheDesktopEntryIconsAndAppStreamDataPassTheirValidators) {
    const std::string entry = Installed(std::string("share/applications/") + kId + ".desktop");
    EXPECT_EQ(Validate({"desktop-file-validate", entry}), 0);
    // The check stays off the network, so it does not depend on a connection, and pedantic adds
    // the slighter remarks to its report.
    EXPECT_EQ(Validate({"appstreamcli", "validate", "--no-net", "--pedantic",
                        Installed(std::string("share/metainfo/") + kId + ".metainfo.xml")}),
              0);

    const std::string text = ReadFile(entry);
    EXPECT_THAT(text, ::testing::HasSubstr("MimeType=x-scheme-handler/vorlin;"));
    // The entry names the program by its full path, in quotes because of the space in the prefix.
    // The %u passes on the address that was opened, which the vorlin scheme above relies on.
    EXPECT_THAT(text, ::testing::HasSubstr("Exec=\"" + Installed("bin/vorlin").string() + "\" %u"));
    for (const char* size : {"48x48", "64x64", "128x128", "256x256"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(
            Installed(std::string("share/icons/hicolor/") + size + "/apps/" + kId + ".png")))
            << size;
    }
    EXPECT_TRUE(
        std::filesystem::is_regular_file(Installed(std::string("share/icons/hicolor/scalable/apps/") + kId + ".svg")));
}

TEST_F(InstallationJourney, TheGameRunsWhereverItIsMovedAndFromAnyWorkingFolder) {
    // StartDisplay gives the reason why there is no display, or an empty text once it runs. Such a
    // machine skips the test and does not fail it.
    if (const std::string missing = StartDisplay(); !missing.empty()) GTEST_SKIP() << missing;
    const std::filesystem::path moved = Folder("moved") / "prefix";
    // From here on prefix_ names a folder that is gone, so Installed must not be used any more. A
    // rename works only within one file system.
    std::filesystem::rename(prefix_, moved);
    // Started from "/", so data looked up relative to the working folder would not be found.
    const auto game = StartGame(moved / "bin/vorlin", "/");
    const Window window = Display().WaitForWindowOf(game->Pid(), 20s);
    EXPECT_TRUE(WaitForScreen(
        window,
        [](const WindowCapture& capture) {
            // One capture may come too early, so the screen is read until it shows a gem in the
            // tray and at least two numbers, or 20 seconds have passed.
            const auto screen = GameScreenReading::Read(capture);
            return screen.trayGem && screen.numbers.size() > 1;
        },
        20s))
        << "The tutorial did not show";
    // The game is closed before its output is read, so messages from its shutdown are checked too.
    EXPECT_EQ(CloseGame(*game, window), 0);
    EXPECT_THAT(ReadFile(OutputFile()), ::testing::Not(::testing::ContainsRegex("(warning|error|vorlin):")));
}

}  // namespace Pelmar::Testing
