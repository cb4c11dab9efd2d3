/*
 * Turns a C++ type into dotted readable names, falling back on the raw name when demangling fails.
 */
#include "engine/runtime/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Pelmar::Engine {

TypeName NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");

    // Searching back from the first '<' ignores dots in template arguments: "A.Box<B.C>" gives
    // "Box<B.C>".
    const std::size_t lastDot = name.rfind('.', name.find('<'));
    return {lastDot == std::string::npos ? name : name.substr(lastDot + 1), name};
}

}  // namespace Pelmar::Engine
