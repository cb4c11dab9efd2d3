/*
 * Sorts log lines by level under a lock, and reports the warnings and errors left over at the end.
 */
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace Pelmar::Testing {

LogCapture::LogCapture() {
    Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_[static_cast<int>(level)].emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // Detached first, since the sink holds `this`, and the failures below must not race with new
    // lines.
    Log::SetSink({});
    for (const std::string& line : TakeWarnings()) ADD_FAILURE() << "Unexpected warning: " << line;
    for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << line;
}

std::vector<std::string> LogCapture::Take(Log::Level level) {
    const std::lock_guard lock(mutex_);
    // Leaves the list empty, so each line is taken once.
    return std::exchange(lines_[static_cast<int>(level)], {});
}

}  // namespace Pelmar::Testing
