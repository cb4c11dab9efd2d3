/*
 * Carries text between the engine's UTF-8 and ICU's UTF-16; malformed bytes come in as U+FFFD.
 */
#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace Pelmar::Engine {

inline icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace Pelmar::Engine
