#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/ServicesTest.hpp"

namespace Pelmar::Engine {
namespace {

/// Changes an environment variable for the length of a test.
class ScopedVariable {
public:
    // The former value is copied, since setenv may invalidate what getenv returned. The name is
    // kept as a pointer and must outlive the object, as literals do.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* former = std::getenv(name)) former_ = former;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that didn't exist is removed again, because an empty one is not the same to code
    // that reads it.
    ~ScopedVariable() { former_ ? ::setenv(name_, former_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> former_;
};

using DesktopServicesTest = Testing::ServicesTest;

TEST_F(DesktopServicesTest, TheLanguageFollowsTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr_CA.UTF-8", "fr"}, {"pt_BR", "pt-BR"}, {"pt_AO@euro", "pt-PT"}, {"de_DE", "de"}, {"C.UTF-8", ""}};
    for (const auto& [locale, language] : cases) {
        const ScopedVariable setting("LC_ALL", locale);
        // Angola isn't on the list, so its Portuguese becomes pt-PT, while Brazil has an entry of
        // its own. The C locale names no language.
        EXPECT_EQ(IDevice::CreateForPlatform()->GetCurrentLanguageCode("en,fr,pt-PT,pt-BR"), language) << locale;
    }
}

TEST_F(DesktopServicesTest, UserFoldersFollowTheXdgRules) {
    const ScopedVariable home("HOME", "/home/ada"), data("XDG_DATA_HOME", "/data"), cache("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(Folders::Locate().persistent, "/data/vorlin");
    // A relative path in such a variable doesn't count, so the cache falls back to its place under
    // HOME.
    EXPECT_EQ(Folders::Locate().temporaryCache, "/home/ada/.cache/vorlin");
}

TEST_F(DesktopServicesTest, AnAddressReachesTheHandlerAsOneArgumentAndAnOptionNever) {
    const std::string handler = folder / "xdg-open";
    // The script writes each argument followed by a bar into a file next to itself, so the number
    // of bars tells how many arguments came.
    ASSERT_TRUE(Files::WriteText(handler, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.arguments\"\n"));
    ::chmod(handler.c_str(), S_IRWXU);
    // With nothing else in PATH, the command found is this script and not the one of the desktop.
    const ScopedVariable path("PATH", folder.Path());

    const auto opener = IAddressOpener::CreateForPlatform();
    opener->OpenUrl("--manual");
    opener->OpenUrl("https://host/a b;$(c)");
    ::wait(nullptr);

    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // One bar means one argument: no shell split the address at its space or ran what follows the
    // semicolon. The option left no trace here, just the one error above.
    EXPECT_EQ(Files::ReadText(handler + ".arguments"), "https://host/a b;$(c)|");
}

TEST_F(DesktopServicesTest, TheAnalyticsFileStaysSmallAndKeepsTheNewestEvents) {
    const std::string journal = folder / "analytics.jsonl";
    const auto analytics = IAnalytics::CreateForPlatform();
    // Collection is off at first, so this event is dropped rather than kept for later.
    analytics->LogEvent("early", {});
    EXPECT_FALSE(Files::Exists(journal));

    analytics->SetCollectionEnabled(true);
    // The events come to about a million bytes, nearly twice the 524,288 allowed for both files,
    // so old ones must go.
    for (std::int64_t event = 0; event < 100; ++event) {
        analytics->LogEvent("tap", {{"filler", std::string(10'000, 'x')}, {"n", event}});
    }
    EXPECT_LE(*Files::Size(journal) + *Files::Size(journal + ".old"), 512u << 10);
    EXPECT_THAT(*Files::ReadText(journal), ::testing::EndsWith("\"n\":99}}\n"));
}

TEST_F(DesktopServicesTest, AMovieHoldsItsFramesTopRowFirst) {
    const auto encoder = IMovieEncoder::CreateForPlatform();
    // Rows come bottom first, so the black pixel stands before the white one.
    const Bytes whiteAboveBlack = {0, 0, 0, 255, 255, 255, 255, 255};
    encoder->Init(folder / "movie", 2, 2, 30);
    encoder->StartRecording();
    // The frame is 1 by 2 and the movie 2 by 2, so each pixel is doubled sideways. The next call
    // claims 2 by 2 pixels, 16 bytes, for the same 8 and must add no frame.
    encoder->AppendFrame(whiteAboveBlack, 1, 2);
    EXPECT_THROW(encoder->AppendFrame(whiteAboveBlack, 2, 2), std::invalid_argument);
    encoder->FinishRecording();

    // The four brightness bytes are two of white, 235, above two of black, 16. Eight bytes of 128
    // follow, four for each color plane, since gray tones have no color.
    EXPECT_EQ(Files::ReadText(folder / "movie"),
              "YUV4MPEG2 W2 H2 F30:1 Ip A1:1 C444\nFRAME\n\xEB\xEB\x10\x10" + std::string(8, '\x80'));
}

}  // namespace
}  // namespace Pelmar::Engine
