#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Testing {

/// Collects the log while it lives. A warning or an error that the test has not taken by the end fails the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Each returns the lines of its level since the last call.
    std::vector<std::string> TakeMessages() { return Take(Log::Level::Message); }
    std::vector<std::string> TakeWarnings() { return Take(Log::Level::Warning); }
    std::vector<std::string> TakeErrors() { return Take(Log::Level::Error); }

private:
    std::vector<std::string> Take(Log::Level level);

    std::mutex mutex_;
    std::vector<std::string> lines_[3];
};

}  // namespace Pelmar::Testing
