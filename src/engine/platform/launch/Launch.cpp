/*
 * Takes the program from its arguments to its exit code. Launch parses the command line and hands
 * real launches to Play, which claims the single instance, builds the runtime and its window,
 * calls the game's start function and runs frames until a quit request or a stop signal. Failures
 * travel as exceptions to Launch, which prints them.
 */
#include "engine/platform/launch/Launch.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/audio/AudioOutput.hpp"
#include "engine/platform/launch/CommandLine.hpp"
#include "engine/platform/system/FileDescriptor.hpp"
#include "engine/platform/system/SingleInstance.hpp"
#include "engine/platform/window/EventPump.hpp"
#include "engine/platform/window/Window.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/runtime/FatalError.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/DeepLinks.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Engine {
namespace {

constexpr int kMinimizedFrameMilliseconds = 250;

// All that a signal handler may touch.
std::atomic<bool> stopSignalled = false;

void CatchStopSignals() {
    // Clears a signal left from an earlier launch in the same process, which would end the frame
    // loop at once.
    stopSignalled = false;
    // The handler only sets the flag; RunFrames looks at it before each frame, so the frame under
    // way is finished and Quit still runs.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopSignalled = true; });
    // Writing to a closed pipe or socket then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

/// Without a sound card the sound libraries print a screenful of their own, which no setting turns off.
bool OpenSpeakersQuietly() {
    const FileDescriptor errors(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    const FileDescriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    // Errors are silenced only if the copy of the old stream exists, as they could not be brought
    // back without it.
    if (errors && nowhere) ::dup2(nowhere.Get(), STDERR_FILENO);
    const bool opened = AudioOutput::Current().OpenSpeakers();
    if (errors) ::dup2(errors.Get(), STDERR_FILENO);
    return opened;
}

/// Measures the frames, and holds them to a rate where the display does not.
class FramePacer {
public:
    /// The seconds since the last call.
    float StartFrame() {
        // The first call measures from the pacer's construction.
        const auto previous = std::exchange(frameStart_, SteadyClock::now());
        return std::chrono::duration<float>(frameStart_ - previous).count();
    }

    void WaitForNextFrame(int framesPerSecond) {
        // A little early, so that a display with vsync sets the pace and the two never beat against each other.
        constexpr double kPeriodShare = 0.98;
        // At 60 frames a second this is about 16.3 ms, against the display's 16.7.
        const std::chrono::duration<double> period(kPeriodShare / framesPerSecond);
        // A late frame moves the due time up to now, so lost time is dropped and not made up by a
        // burst of short frames. If the sum gives 116 ms and it is already 150, the next frame
        // starts at once and the one after counts from 150.
        due_ = std::max(due_ + std::chrono::duration_cast<SteadyClock::duration>(period), SteadyClock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point frameStart_ = SteadyClock::now();
    SteadyClock::time_point due_ = frameStart_;
};

void ReceiveLaterLaunches(SingleInstance& instance, Window& window, const LinkRefusal& refusal) {
    while (const std::optional<std::string> link = instance.Receive()) {
        // An empty link means a launch without one: it skips the check and only raises the window.
        // A refused link does not even do that.
        if (const auto refused = link->empty() ? std::nullopt : refusal(*link)) {
            Log::Warning("The link of a later launch is refused: {}", *refused);
            continue;
        }
        window.Raise();
        if (!link->empty()) Runtime::Get<DeepLinks>().Activated.Raise(*link);
    }
}

void RunFrames(Runtime& runtime, Window& window) {
    FramePacer pacer;
    while (!runtime.QuitRequested() && !stopSignalled) {
        const bool minimized = window.IsMinimized();
        FrameRecorder::Current().SetPaused(minimized);
        runtime.Step(pacer.StartFrame());
        // A minimized window presents nothing, so the loop waits on events here and not on the
        // pacer.
        if (minimized) {
            EventPump::WaitForEvent(kMinimizedFrameMilliseconds);
        } else {
            window.Present();
            pacer.WaitForNextFrame(Screen::TargetFrameRate());
        }
    }
}

void Play(const LaunchOptions& options, const std::function<void()>& start, const LinkRefusal& refusal) {
    // The link is checked before folders, instance or window are touched, so a bad one leaves
    // nothing to undo.
    if (const auto refused = options.link.empty() ? std::nullopt : refusal(options.link)) {
        throw std::runtime_error(*refused);
    }
    CatchStopSignals();
    const Folders folders = Folders::Locate(options.dataDirectory);
    folders.Prepare().OrThrow();
    SingleInstance instance(folders.persistent, options.link);
    if (instance.Outcome() == SingleInstance::Role::Failed) throw std::runtime_error(instance.Error());
    // Another instance has taken over, so this counts as success and ends before a runtime or
    // window exists.
    if (instance.Outcome() == SingleInstance::Role::HandedOver) return;

    Runtime runtime;
    Paths::Use(folders);
    Window& window =
        Runtime::Provide(std::make_unique<Window>("Vorlin", options.device, options.orientation, options.scale));
    Runtime::Provide(std::make_unique<EventPump>(window));
    if (!OpenSpeakersQuietly()) Log::Message("There is no sound device; the game runs silently");
    // Set before start runs, so the game can already read it while it sets itself up.
    Runtime::Get<DeepLinks>().launchAddress = options.link;
    // The handler refers to the instance, which is declared before the runtime and so is destroyed
    // after it.
    Runtime::On(Phase::Input).Subscribe([&] { ReceiveLaterLaunches(instance, window, refusal); });

    start();
    RunFrames(runtime, window);
    runtime.Quit();
    // Raised only after Quit, so a fatal error still gets the orderly shutdown before Launch
    // reports it.
    if (const auto& reason = FatalError::Reason()) throw std::runtime_error(*reason);
}

}  // namespace

int Launch(int argumentCount, const char* const* arguments, const std::function<void()>& start,
           const LinkRefusal& refusal) {
    try {
        const auto request = ParseCommandLine(argumentCount, arguments);
        if (const auto* information = std::get_if<Information>(&request)) {
            // The text is passed as an argument, so braces in it are not read as a format.
            fmt::print("{}", information->text);
        } else {
            Play(std::get<LaunchOptions>(request), start, refusal);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vorlin: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Pelmar::Engine
