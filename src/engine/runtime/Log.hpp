#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The log, on stderr. Any thread may write to it.
namespace Pelmar::Log {

enum class Level { Message, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Lines below `level` are dropped, until the runtime ends.
void SetFilter(Level level);
/// Sends the lines to `sink` in place of stderr; an empty sink restores stderr.
void SetSink(Sink sink);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Message(fmt::format_string<Args...> format, const Args&... arguments) {
    Write(Level::Message, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, const Args&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, const Args&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Logs an error when `condition` is false, and goes on. Returns the condition.
template <class... Args>
bool Assert(bool condition, fmt::format_string<Args...> format, const Args&... arguments) {
    if (!condition) Write(Level::Error, format, fmt::make_format_args(arguments...));
    return condition;
}

/// Runs `callback` and logs what it throws. The engine calls the game through this, so that one failing callback
/// stops neither the frame nor the game.
template <class Callback>
void Protect(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Error("{}", exception.what());
    }
}

}  // namespace Pelmar::Log
