/*
 * Runs a program beside the test and never lets it outlive the object that stands for it. The
 * constructor spawns it with its streams, folder and environment already arranged, and WaitForExit
 * polls until the program has ended, then keeps the exit code. That kept code is also how the
 * destructor knows whether there is still a process to kill. Run ties the three together for
 * programs that are expected to end by themselves.
 */
#include "desktop/support/ChildProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace Pelmar::Testing {
namespace {

// Keyed by name, so an entry of `changes` replaces the inherited one instead of standing beside
// it: "DISPLAY=:5" takes the place of "DISPLAY=:0". The name ends at the first equals sign, so a
// value may hold more of them.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
    std::map<std::string, std::string> entries;
    const auto add = [&entries](std::string_view entry) {
        const auto equals = entry.find('=');
        if (equals != std::string_view::npos) entries[std::string(entry.substr(0, equals))] = entry;
    };
    for (char** entry = environ; *entry; ++entry) add(*entry);
    for (const std::string& entry : changes) add(entry);
    std::vector<std::string> merged;
    for (auto& [name, entry] : entries) merged.push_back(std::move(entry));
    return merged;
}

// The pointers lead into the strings' own buffers, so `strings` must outlive them unchanged. The
// null at the end is what tells the spawn where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Frees the actions whatever happens to the spawn.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
    if (options.command.empty()) throw std::invalid_argument("A child process needs a program");
    FileActions actions;
    const char* output = options.outputFile.empty() ? "/dev/null" : options.outputFile.c_str();
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after standard output has been opened: both then share one file position, and neither
    // overwrites what the other wrote.
    posix_spawn_file_actions_adddup2(actions.Get(), STDOUT_FILENO, STDERR_FILENO);
    if (options.descriptor3) posix_spawn_file_actions_adddup2(actions.Get(), *options.descriptor3, 3);
    if (!options.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(actions.Get(), options.workingFolder.c_str());

    std::vector<std::string> arguments = options.command;
    std::vector<std::string> environment = MergedEnvironment(options.environment);
    // The error number is returned, not left in errno.
    const int failure = posix_spawnp(&pid_, arguments.front().c_str(), actions.Get(), nullptr,
                                     Pointers(arguments).data(), Pointers(environment).data());
    if (failure != 0) {
        throw std::runtime_error("Cannot start " + arguments.front() + ": " + std::strerror(failure));
    }
}

ChildProcess::~ChildProcess() {
    // Once the program has been waited for, its process number may belong to another, which the
    // kill below would hit.
    if (exitCode_) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exitCode_) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            // A program ended by SIGKILL, signal 9, gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (ended < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("Cannot wait for a child process: ") + std::strerror(errno));
        } else if (std::chrono::steady_clock::now() >= deadline) {
            // Reached only after a look at the process, so a timeout of zero still notices a
            // program that has already ended.
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return exitCode_;
}

int ChildProcess::Run(const Options& options, std::chrono::milliseconds timeout) {
    ChildProcess process(options);
    const std::optional<int> code = process.WaitForExit(timeout);
    // Leaving by this exception destroys `process`, which kills the program.
    if (!code) throw std::runtime_error(options.command.front() + " took too long");
    return *code;
}

bool ChildProcess::IsInstalled(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const auto colon = folders.find(':');
        // Without a colon the length is npos, which takes all that is left.
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
    }
    return false;
}

}  // namespace Pelmar::Testing
