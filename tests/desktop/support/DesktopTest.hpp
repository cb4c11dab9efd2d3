#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/support/ChildProcess.hpp"
#include "desktop/support/VirtualDisplay.hpp"

namespace Pelmar::Testing {

/// The fixture for tests of the built game as a desktop program: each has folders of its own, and may start the game
/// in a window on a virtual display. A test that needs the display skips, saying why, on a machine without one.
class DesktopTest : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;
    using Window = VirtualDisplay::WindowId;

    DesktopTest() : folder_(MakeFolder()) {}
    ~DesktopTest() override { std::filesystem::remove_all(folder_); }

    /// Starts the virtual display, or says which of its tools the machine lacks.
    [[nodiscard]] std::string StartDisplay() {
        if (std::string missing = VirtualDisplay::MissingTools(); !missing.empty()) {
            return "The game is not run in a window, for want of " + missing +
                   " (scripts/setup installs what is missing)";
        }
        display_ = std::make_unique<VirtualDisplay>();
        return {};
    }

    /// A new folder inside the test's own.
    std::filesystem::path Folder(const std::string& name) const {
        std::filesystem::create_directories(folder_ / name);
        return folder_ / name;
    }

    /// Once started.
    VirtualDisplay& Display() { return *display_; }

    /// Starts the game in a window on the display, one pixel a point, from `workingFolder` and keeping its saves in
    /// the folder "data". What it prints goes to `OutputFile()`.
    std::unique_ptr<ChildProcess> StartGame(const std::string& program, const std::filesystem::path& workingFolder,
                                            std::vector<std::string> arguments = {}) {
        std::vector<std::string> command{program, "--data-dir", Folder("data"), "--scale", "1"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return std::make_unique<ChildProcess>(ChildProcess::Options{.command = command,
                                                                    .workingFolder = workingFolder,
                                                                    .environment = {"DISPLAY=" + display_->Name()},
                                                                    .outputFile = OutputFile()});
    }

    std::string OutputFile() const { return folder_ / "output.txt"; }

    /// The lines that the game printed.
    std::vector<std::string> Output() const {
        std::ifstream file(OutputFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Checks the condition on a new capture of the window, every so often, until it holds.
    bool WaitForScreen(Window window, const std::function<bool(const WindowCapture&)>& condition,
                       std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            if (condition(display_->Capture(window))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    /// Closes the window as its frame's button would, and gives the game's exit code; none when it has not ended.
    std::optional<int> CloseGame(ChildProcess& game, Window window) {
        display_->Close(window);
        return game.WaitForExit(std::chrono::seconds(10));
    }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlin-desktop-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        return pattern;
    }

    std::filesystem::path folder_;
    std::unique_ptr<VirtualDisplay> display_;
};

}  // namespace Pelmar::Testing
