#include "engine/runtime/Log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace Pelmar::Log {
namespace {

// The log outlives every runtime and serves worker threads, so it keeps its own state.
std::atomic<Level> logFilter = Level::Message;
std::mutex logMutex;
Sink logSink;

const char* Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void SetFilter(Level level) {
    logFilter = level;
}

void SetSink(Sink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (level < logFilter) return;
    const std::string line = fmt::vformat(format, arguments);
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    }
}

}  // namespace Pelmar::Log
