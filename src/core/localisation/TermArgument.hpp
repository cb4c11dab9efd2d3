#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Pelmar::Loc {

/// A value for a placeholder of a term. Only an `int` chooses among plural forms, so cast a size before passing it.
struct TermArgument {
    TermArgument(int count) : value(count) {}
    TermArgument(std::int64_t number) : value(std::to_string(number)) {}
    TermArgument(double number) : value(number) {}
    TermArgument(std::string text) : value(std::move(text)) {}
    TermArgument(std::string_view text) : value(std::string(text)) {}
    TermArgument(const char* text) : value(std::string(text)) {}

    std::variant<int, double, std::string> value;
};

}  // namespace Pelmar::Loc
