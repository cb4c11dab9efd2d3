#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "desktop/support/DesktopTest.hpp"

namespace Pelmar::Testing {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

/// Only short lines, none of which is an error and none of which holds a byte that a terminal would act on.
const auto kHarmlessLines =
    Each(AllOf(SizeIs(::testing::Lt(200u)), Not(StartsWith("error:")), Not(::testing::HasSubstr("\x1b"))));

/// Links that the game must refuse, whichever way they come.
struct BadLink {
    const char* what;
    std::string link;
};

std::vector<BadLink> BadLinks() {
    return {
        {"another scheme", "https://kalderdala/25-03-2022"},
        {"a forged line", "vorlin://kalderdala/\x1b[31m\nerror: the save is lost"},
        {"a link too long", "vorlin://kalderdala/" + std::string(120'000, '9')},
        {"bytes of no text", "vorlin://kalderdala/\xff\xfe"},
    };
}

/// The built game, given links by its command line and by the socket on which a later launch hands over its own.
class LinkJourney : public DesktopTest {
protected:
    /// Runs the game to its end, with a display when one has been started; gives its exit code and what it printed.
    std::pair<int, std::vector<std::string>> Run(const std::string& link, const std::string& display = {}) {
        return RunWith({link}, display);
    }
    std::pair<int, std::vector<std::string>> RunWith(const std::vector<std::string>& arguments,
                                                     const std::string& display = {}) {
        std::vector<std::string> command{VORLIN_GAME, "--data-dir", Folder("data")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const std::filesystem::path output = Folder("later") / "output.txt";
        const int code =
            ChildProcess::Run({.command = command, .environment = {"DISPLAY=" + display}, .outputFile = output}, 20s);
        std::vector<std::string> lines;
        std::istringstream text(ReadFile(output));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return {code, lines};
    }

    /// As any process of the player's may write to the socket of the running game.
    void SendToTheRunningGame(const std::string& datagram) {
        sockaddr_un address{.sun_family = AF_UNIX};
        const std::string path = Folder("data") / ".instance/links";
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.c_str(), path.size());
        const int sender = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(sender, 0);
        const auto sent = ::sendto(sender, datagram.data(), datagram.size(), 0,
                                   reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(sender);
        ASSERT_EQ(sent, static_cast<ssize_t>(datagram.size())) << std::strerror(errno);
    }
};

TEST_F(LinkJourney, TheCommandLineRefusesABadLinkInOneShortEscapedLine) {
    for (const BadLink& bad : BadLinks()) {
        SCOPED_TRACE(bad.what);
        const auto [code, lines] = Run(bad.link);
        EXPECT_EQ(code, 1);
        ASSERT_THAT(lines, ElementsAre(StartsWith("vorlin: '")));
        EXPECT_THAT(lines, kHarmlessLines);
    }
    // The other arguments are quoted in the same way.
    const std::string forged = BadLinks()[1].link;
    for (const auto& arguments : {std::vector<std::string>{"vorlin://kalderdala/25-03-2022", forged},
                                  {"--device", forged},
                                  {"--" + std::string(120'000, 'a')}}) {
        const auto [code, lines] = RunWith(arguments);
        EXPECT_EQ(code, 1);
        EXPECT_THAT(lines, ElementsAre(StartsWith("vorlin: ")));
        EXPECT_THAT(lines, kHarmlessLines);
    }
}

TEST_F(LinkJourney, TheRunningGameRefusesWhatItsSocketBringsAsItsCommandLineWould) {
    if (const std::string missing = StartDisplay(); !missing.empty()) GTEST_SKIP() << missing;
    std::ofstream(Folder("data") / "preferences.json") << R"({"TUTO_PLAYED":1})";
    const auto game = StartGame(VORLIN_GAME, Folder("elsewhere"));
    const Window window = Display().WaitForWindowOf(game->Pid(), 20s);

    // A later launch hands a good link over, and refuses a long one as the first launch would.
    EXPECT_EQ(Run("vorlin://kalderdala/25-03-2022", Display().Name()).first, 0);
    const auto [code, lines] = Run("vorlin://kalderdala/" + std::string(5000, '9'), Display().Name());
    EXPECT_EQ(code, 1);
    EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("vorlin: 'vorlin://kalderdala/99"),
                                         ::testing::EndsWith("is longer than 4096 bytes"))));

    // What another process writes straight to the socket.
    std::vector<BadLink> bad = BadLinks();
    bad.push_back({"a NUL", std::string("vorlin://kalderdala/25-03-2022\0", 31)});
    for (const BadLink& link : bad) SendToTheRunningGame(link.link);
    const auto refusals = [this] {
        return std::ranges::count_if(
            Output(), [](const std::string& line) { return line.starts_with("warning: The link of a later"); });
    };
    const auto deadline = Clock::now() + 20s;
    while (refusals() < std::ssize(bad) && Clock::now() < deadline) std::this_thread::sleep_for(50ms);

    EXPECT_EQ(CloseGame(*game, window), 0);
    EXPECT_EQ(refusals(), std::ssize(bad));
    EXPECT_THAT(Output(), kHarmlessLines);
}

}  // namespace
}  // namespace Pelmar::Testing
