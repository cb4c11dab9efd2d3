/*
 * Forks the test process, lets the copy do some work and kills it after a set time, while the
 * parent gathers the lines it reports through a pipe. RunChild is the child's whole life;
 * RunAndKill stays in the parent and alternates between reading and watching the deadline. After
 * the child is gone, the parent drains the pipe and splits what arrived into lines.
 */
#include "support/ChildProcess.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <optional>
#include <stdexcept>

namespace Pelmar::Testing {
namespace {

using Clock = std::chrono::steady_clock;

void WriteAll(int descriptor, std::string text) {
    for (std::size_t written = 0; written < text.size();) {
        // A pipe may take just a part of the text, so the loop goes on from the first unwritten
        // byte.
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

[[noreturn]] void RunChild(const std::function<void(const ChildProcess::Report&)>& work, int descriptor) {
    try {
        // Each line goes straight into the pipe with no buffer in the child, so a finished report
        // outlives the kill.
        work([descriptor](const std::string& line) { WriteAll(descriptor, line + "\n"); });
    } catch (const std::exception& failure) {
        WriteAll(descriptor, std::string("failed: ") + failure.what() + "\n");
    }
    // Nothing of the parent's may run here: no test framework, no destructors, no handlers at exit.
    ::_exit(0);
}

/// Reads what there is, waiting up to `timeout` for it; false at the end of the stream. A line cut off by the kill
/// stays unfinished and is never reported.
bool ReadSome(int descriptor, std::string& buffer, std::chrono::milliseconds timeout) {
    pollfd readable{.fd = descriptor, .events = POLLIN, .revents = 0};
    // A timeout means that the stream is still open. The closing of the last write end also wakes
    // poll, and read then returns 0.
    if (::poll(&readable, 1, static_cast<int>(timeout.count())) <= 0) return true;
    char chunk[4096];
    const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
    if (count <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(count));
    return true;
}

}  // namespace

ChildProcess::Outcome ChildProcess::RunAndKill(const std::function<void(const Report&)>& work,
                                               std::chrono::microseconds lifetime, bool fromFirstReport) {
    // The child writes to ends[1] and the parent reads from ends[0]. The parent has to close its
    // own copy of ends[1], or the stream would never end for it.
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("There is no pipe for a child");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("The test cannot fork");
    if (child == 0) {
        ::close(ends[0]);
        RunChild(work, ends[1]);
    }
    ::close(ends[1]);

    Outcome outcome;
    std::string received;
    std::optional<Clock::time_point> deadline;
    if (!fromFirstReport) deadline = Clock::now() + lifetime;
    for (bool open = true; open;) {
        // Whole milliseconds, rounded down: with 0.6 ms left the wait is 0 and the kill comes at
        // once. Without a deadline yet, the loop looks again every 100 ms.
        const auto wait = deadline ? std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now())
                                   : std::chrono::milliseconds(100);
        if (deadline && wait.count() <= 0) {
            outcome.killed = ::kill(child, SIGKILL) == 0;
            break;
        }
        open = ReadSome(ends[0], received, std::max(wait, std::chrono::milliseconds(0)));
        // The lifetime counts from the moment the parent sees a whole line, not from when the
        // child wrote it.
        if (!deadline && received.find('\n') != std::string::npos) deadline = Clock::now() + lifetime;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A signal can also be sent to a child that has just ended by itself, so the exit status
    // decides whether the kill was what ended it.
    outcome.killed = outcome.killed && WIFSIGNALED(status);
    // The child has gone, so the stream ends.
    while (ReadSome(ends[0], received, std::chrono::milliseconds(0))) {
    }
    ::close(ends[0]);

    // "one\ntwo\nth" gives "one" and "two".
    for (std::size_t start = 0, end; (end = received.find('\n', start)) != std::string::npos; start = end + 1) {
        outcome.lines.push_back(received.substr(start, end - start));
    }
    return outcome;
}

}  // namespace Pelmar::Testing
