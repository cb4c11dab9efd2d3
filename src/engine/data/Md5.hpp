#pragma once

#include <string>

#include "engine/data/Bytes.hpp"

namespace Pelmar::Engine {

/// The MD5 of the data as 32 lower-case hexadecimal digits. It names and compares files; it protects nothing.
std::string Md5(ByteView data);

}  // namespace Pelmar::Engine
