#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Pelmar::Engine {

/// A JSON value whose objects keep their members in order.
///
/// Reading never fails: a missing member or item is null, and a value of another kind gives the fallback. Test the kind
/// where the difference matters. Members are found by a linear search, so walk `Members()` to read a large object.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::integral T>
    Json(T value) : value_(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(value)) {}
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});

    /// None when the text is not JSON, or is nested absurdly deep.
    [[nodiscard]] static std::optional<Json> Parse(std::string_view text);
    /// Compact UTF-8 text.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<std::vector<Json>>(value_); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value_); }

    bool AsBool(bool fallback = false) const;
    /// Fractions are dropped; a number out of range gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    double AsDouble(double fallback = 0) const;
    /// Empty unless the value is a text.
    const std::string& AsString() const;
    /// The texts of an array.
    std::vector<std::string> AsStrings() const;

    /// Empty unless the value is an array.
    const std::vector<Json>& Items() const;
    /// Empty unless the value is an object.
    const std::vector<Member>& Members() const;

    /// The member of that name (the last one, should a parsed text repeat it), or null when there is none.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;
    /// As `operator[]`, without regard to the case of ASCII letters.
    const Json& MemberIgnoringCase(std::string_view name) const;

    /// Replaces the member where it stands, or adds it at the end. Any other kind of value first becomes an object.
    void Set(std::string_view name, Json value);
    void Remove(std::string_view name);
    /// Any other kind of value first becomes an array.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        value_;
};

}  // namespace Pelmar::Engine
