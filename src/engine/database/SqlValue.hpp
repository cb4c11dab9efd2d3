#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/data/Bytes.hpp"

namespace Pelmar::Engine {

/// A parameter or a column value: null, an integer (also a bool or an enum), a real, a text or a blob.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

    SqlValue() = default;
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> SqlValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}
    SqlValue(Bytes value) : value_(std::move(value)) {}
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Storage& Stored() const { return value_; }

    /// The value converted to a number, a bool, an enum, `std::string` or `Bytes`. Null gives zero or empty.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, std::string>) {
            return ToText();
        } else if constexpr (std::same_as<T, Bytes>) {
            return ToBytes(ToText());
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(ToReal());
        } else {
            return static_cast<T>(ToInteger());
        }
    }

private:
    std::int64_t ToInteger() const;
    double ToReal() const;
    std::string ToText() const;

    Storage value_;
};

}  // namespace Pelmar::Engine
