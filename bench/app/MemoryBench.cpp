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
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "support/Player.hpp"

extern char** environ;

namespace Pelmar::Vorlin {
namespace {

/// Set in the process that plays the afternoon, so that it plays it instead of starting another.
constexpr const char* kAloneVariable = "VORLIN_BENCH_ALONE";
constexpr const char* kPeakCounter = "peak_rss_mb";

/// The most that this process has held in memory, in megabytes.
double PeakResidentMegabytes() {
    constexpr double kKilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / kKilobytesPerMegabyte;
    }
    return 0;
}

/// Forty different shipped pictures opened and left, drawn as in a window so that every texture is made, then the gem
/// collection flung to its end.
void PlayALongAfternoon() {
    constexpr int kPictures = 40;
    constexpr int kFlings = 30;
    Testing::HeadlessApp app;
    app.SetDrawing(true);
    app.Launch();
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
    Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>()->SetSelectedIndex(
        VorlinTabBarViewController::kGemsTab);
    app.Settle();
    for (int fling = 0; fling < kFlings; ++fling) {
        app.Fling({0, -250}, {0, 250});
        app.Advance(0.5f);
    }
    app.Quit();
}

/// Runs this benchmark alone in a new process of this program and gives what it reported as its peak; none when it
/// failed. A new process starts as the game does, whatever the benchmarks before this one left in this one.
std::optional<double> PeakOfAFreshProcess() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments{self, "--benchmark_filter=^ManyGamesThenCollection/", "--benchmark_format=json"};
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
    const auto counter = output.find('"' + std::string(kPeakCounter) + '"');
    if (counter == std::string::npos) return std::nullopt;
    return std::stod(output.substr(output.find(':', counter) + 1));
}

/// A player's long afternoon. "peak_rss_mb" is the peak resident memory of a process that launches the game and plays
/// it, from the launch on; it runs apart, so the benchmarks run before this one do not weigh on it.
void ManyGamesThenCollection(benchmark::State& state) {
    const bool alone = std::getenv(kAloneVariable) != nullptr;
    for (auto _ : state) {
        if (alone) {
            PlayALongAfternoon();
            state.counters[kPeakCounter] = PeakResidentMegabytes();
        } else if (const std::optional<double> peak = PeakOfAFreshProcess()) {
            state.counters[kPeakCounter] = *peak;
        } else {
            state.SkipWithError("the afternoon's own process failed");
        }
    }
}
BENCHMARK(ManyGamesThenCollection)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Pelmar::Vorlin
