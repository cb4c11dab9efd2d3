#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Pelmar::Testing {

/// A program run beside the test, which is killed if it still runs when this goes.
class ChildProcess {
public:
    struct Options {
        /// The program, found on the PATH unless it holds a slash, then its arguments.
        std::vector<std::string> command;
        /// The test's own when empty.
        std::string workingFolder;
        /// "NAME=value" entries that are set or replaced in the test's environment.
        std::vector<std::string> environment;
        /// Where its standard output and error both go; nowhere when empty.
        std::string outputFile;
        /// Handed to the program as its descriptor 3.
        std::optional<int> descriptor3;
    };

    /// Throws when the program cannot be started.
    explicit ChildProcess(const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Pid() const { return pid_; }
    /// Its exit code, or 128 plus the signal that ended it; none when it still runs after that long.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

    /// Runs a program to its end and gives its exit code. Throws when it takes longer than `timeout`.
    static int Run(const Options& options, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    /// Whether a program of that name is on the PATH.
    static bool IsInstalled(const std::string& program);

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace Pelmar::Testing
