/*
 * Lets callers turn a failed `FileResult` into an exception or a log entry in one call.
 */
#include "engine/storage/Files.hpp"

#include <stdexcept>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Engine {

void FileResult::OrThrow() const {
    if (!*this) throw std::runtime_error(error);
}

bool FileResult::OrLog() const {
    return Log::Assert(static_cast<bool>(*this), "{}", error);
}

}  // namespace Pelmar::Engine
