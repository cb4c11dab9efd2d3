#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "core/social/LinkCheck.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/DeepLinks.hpp"
#include "engine/tasks/Workers.hpp"
#include "support/Player.hpp"

extern char** environ;

namespace Pelmar::Vorlin {
namespace {

/// Set in the process that plays the afternoon, so that it plays it instead of starting another.
constexpr const char* kAloneVariable = "VORLIN_BENCH_ALONE";
constexpr const char* kPeakCounter = "peak_rss_mb";
constexpr const char* kBackOnLibraryCounter = "back_on_library_ratio";
constexpr const char* kFirstLibraryCounter = "first_library_mb";
constexpr const char* kBackOnLibraryMegabytesCounter = "back_on_library_mb";

/// Of this process, in megabytes: "VmHWM" for the most that it has held in memory, "VmRSS" for what it holds now.
double StatusMegabytes(std::string_view field) {
    constexpr double kKilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / kKilobytesPerMegabyte;
        }
    }
    return 0;
}

/// Long enough for the library's pictures to arrive, and for what a screen that went held to be given back.
constexpr float kLibraryRestSeconds = 1;

/// The resident memory on the library, in megabytes, after it has rested.
double LibraryAtRest(Testing::HeadlessApp& app) {
    app.Advance(kLibraryRestSeconds);
    return StatusMegabytes("VmRSS");
}

/// The resident memory on the first library and back on it after the games, in megabytes.
struct LibraryMemory {
    double first = 0;
    double back = 0;
};

/// Forty different shipped pictures opened and left, drawn as in a window so that every texture is made, then the gem
/// collection flung to its end. Both measures of the library are taken once it shows its pictures: the first library
/// is not measured before its previews and banners have arrived.
LibraryMemory PlayALongAfternoon(float scale) {
    constexpr int kPictures = 40;
    constexpr int kFlings = 30;
    Testing::HeadlessApp app(Engine::ScreenSettings{.scale = scale});
    app.SetDrawing(true);
    app.Launch();
    LibraryMemory memory{.first = LibraryAtRest(app)};
    Testing::Player player(app);
    int opened = 0;
    for (const DrawingPtr& drawing : VorlinDB::AllDrawings()) {
        const ByNumbersPtr byNumbers = drawing->GetFirstByNumbers();
        if (!byNumbers) continue;
        auto& game =
            UI::UIViewController::Create<GameViewController>(Creation::GetOrCreate(*byNumbers), GameMode::ByNumbers);
        Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>()->Present(game, true);
        player.WaitForGame();
        player.GoBack();
        if (++opened == kPictures) break;
    }
    memory.back = LibraryAtRest(app);
    Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>()->SetSelectedIndex(
        VorlinTabBarViewController::kGemsTab);
    app.Settle();
    for (int fling = 0; fling < kFlings; ++fling) {
        app.Fling({0, -250}, {0, 250});
        app.Advance(0.5f);
    }
    app.Quit();
    return memory;
}

/// The counters that the afternoon's own process reports.
struct AfternoonFigures {
    double peakMegabytes = 0;
    double firstLibraryMegabytes = 0;
    double backOnLibraryMegabytes = 0;
};

/// Of the benchmark's counters in the JSON that it printed; none when it is missing.
std::optional<double> CounterIn(const std::string& output, const std::string& name) {
    const auto counter = output.find('"' + name + '"');
    if (counter == std::string::npos) return std::nullopt;
    return std::stod(output.substr(output.find(':', counter) + 1));
}

/// Runs the benchmarks that the filter names alone in a new process of this program and gives what they printed; none
/// when it failed. A new process starts as the game does, whatever the benchmarks before this one left in this one.
/// A quiet one's log goes nowhere.
std::optional<std::string> OutputOfAFreshProcess(const std::string& filter, bool quiet = false) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments{self, "--benchmark_filter=" + filter, "--benchmark_format=json"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{std::string(kAloneVariable) + "=1"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    std::array<char, 4096> chunk{};
    for (ssize_t read = 0; (read = ::read(pipe[0], chunk.data(), chunk.size())) > 0;) output.append(chunk.data(), read);
    ::close(pipe[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

/// The afternoon at that scale in a process of its own.
std::optional<AfternoonFigures> FiguresOfAFreshProcess(int scale) {
    const std::optional<std::string> output =
        OutputOfAFreshProcess("^ManyGamesThenCollection/scale:" + std::to_string(scale) + "/");
    if (!output) return std::nullopt;
    const std::optional<double> peak = CounterIn(*output, kPeakCounter);
    const std::optional<double> first = CounterIn(*output, kFirstLibraryCounter);
    const std::optional<double> back = CounterIn(*output, kBackOnLibraryMegabytesCounter);
    if (!peak || !first || !back) return std::nullopt;
    return AfternoonFigures{*peak, *first, *back};
}

/// A player's long afternoon at the argument's pixels a point. "peak_rss_mb" is the peak resident memory of a process
/// that launches the game and plays it, from the launch on; "first_library_mb" and "back_on_library_mb" its resident
/// memory on the first library and back on the library after the games, and "back_on_library_ratio" the second over
/// the first. It runs apart, so the benchmarks run before this one do not weigh on it.
void ManyGamesThenCollection(benchmark::State& state) {
    const bool alone = std::getenv(kAloneVariable) != nullptr;
    const auto scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::optional<AfternoonFigures> figures;
        if (alone) {
            const LibraryMemory library = PlayALongAfternoon(static_cast<float>(scale));
            figures = AfternoonFigures{StatusMegabytes("VmHWM"), library.first, library.back};
        } else {
            figures = FiguresOfAFreshProcess(scale);
        }
        if (!figures) {
            state.SkipWithError("the afternoon's own process failed");
            continue;
        }
        state.counters[kPeakCounter] = figures->peakMegabytes;
        state.counters[kFirstLibraryCounter] = figures->firstLibraryMegabytes;
        state.counters[kBackOnLibraryMegabytesCounter] = figures->backOnLibraryMegabytes;
        state.counters[kBackOnLibraryCounter] = figures->backOnLibraryMegabytes / figures->firstLibraryMegabytes;
        state.counters["scale"] = scale;
    }
}
BENCHMARK(ManyGamesThenCollection)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

constexpr const char* kFloodCounter = "after_flood_ratio";

/// What a flood of links on the link socket does to memory: one link to the calendar, then ten seconds of two hundred a
/// second, as many refused ones after them, and two seconds to settle. "after_flood_ratio" is the resident memory
/// after the flood over that after the one visit; "peak_rss_mb" the most that the process held.
double FloodTheLinks() {
    constexpr int kLinksASecond = 200;
    constexpr int kFloodSeconds = 10;
    Testing::HeadlessApp app;
    app.SetDrawing(true);
    app.Launch();
    // As in the window, a frame goes on without waiting for the pictures that workers are still reading.
    Engine::Workers::SetSettleEachFrame(false);
    const std::string link = "vorlin://kalderdala/" + Engine::Clock::Today().ToString("dd-MM-yyyy");
    const std::string refused = "https://elsewhere.invalid/" + std::string(200, 'x');
    auto& links = Engine::Runtime::Get<Engine::DeepLinks>().Activated;
    const auto flood = [&](const std::string& each) {
        const int frames = RoundToInt(kFloodSeconds / Testing::HeadlessGame::kFrameSeconds);
        int sent = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            // As the window takes them: all that have arrived, at the start of a frame.
            for (; sent < frame * kLinksASecond * kFloodSeconds / frames; ++sent) {
                if (const auto refusal = Social::LinkCheck::Refusal(each)) {
                    Log::Warning("The link of a later launch is refused: {}", *refusal);
                } else {
                    links.Raise(each);
                }
            }
            app.Step();
        }
    };
    links.Raise(link);
    app.Settle();
    app.Advance(2);
    const double afterOneVisit = StatusMegabytes("VmRSS");
    flood(link);
    flood(refused);
    app.Advance(2);
    const double afterFlood = StatusMegabytes("VmRSS");
    app.Quit();
    return afterFlood / afterOneVisit;
}

void LinkFlood(benchmark::State& state) {
    const bool alone = std::getenv(kAloneVariable) != nullptr;
    for (auto _ : state) {
        if (alone) {
            state.counters[kFloodCounter] = FloodTheLinks();
            state.counters[kPeakCounter] = StatusMegabytes("VmHWM");
        } else if (const std::optional<std::string> output = OutputOfAFreshProcess("^LinkFlood/", true)) {
            state.counters[kFloodCounter] = CounterIn(*output, kFloodCounter).value_or(0);
            state.counters[kPeakCounter] = CounterIn(*output, kPeakCounter).value_or(0);
        } else {
            state.SkipWithError("the flood's own process failed");
        }
    }
}
BENCHMARK(LinkFlood)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Pelmar::Vorlin
