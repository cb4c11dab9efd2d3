/*
 * Holds a JSON value as a variant, builds it from nlohmann's parser events and writes it back as
 * compact text. `Parse` runs a `JsonBuilder`, which keeps the containers still open on a stack and
 * hands each finished one to its parent. Reading is forgiving: a wrong type gives the fallback or
 * an empty value, and a missing member gives a shared null, so lookups can be chained without
 * checks. Objects keep their members in order, duplicates included, and `Find` lets the last of a
 * name win.
 */
#include "engine/data/Json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/data/Strings.hpp"

namespace Pelmar::Engine {
namespace {

// Destroying, copying and writing a value all recurse, so text from outside must not choose the depth.
constexpr std::size_t kDeepestNesting = 200;

// Static, because `operator[]` and `MemberIgnoringCase` return references that must outlive the
// call.
const Json& NullJson() {
    static const Json kNull;
    return kNull;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& variant) {
    static const T kEmpty;
    const T* held = std::get_if<T>(&variant);
    return held != nullptr ? *held : kEmpty;
}

/// Builds a value from the parser's events, with no document of the parser's own in between.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Stays null until the outermost value is complete.
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Integers are held as `int64_t`. One above 9,223,372,036,854,775,807 becomes a double and
        // may lose its last digits, where a cast would wrap it to a negative number.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& name) override {
        // Made in place: g++ 12 at -O2 takes the move of an empty value for a read of its unset alternatives.
        open_.back().members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(name)),
                                          std::forward_as_tuple());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // `isObject` says which of the two lists is in use; the other stays empty.
    struct Container {
        bool isObject;
        std::vector<Json> items;
        std::vector<Json::Member> members;
    };

    bool Open(bool isObject) {
        open_.push_back({isObject});
        // Returning false ends the parse: 200 containers may be open at once, and the 201st makes
        // `Parse` give none.
        return open_.size() <= kDeepestNesting;
    }

    bool Close() {
        // Moved out and popped first, so that `Add` finds the parent on top of the stack. For
        // {"a":[1]} the array closes into the member "a", then the object closes onto an empty
        // stack and becomes `result`.
        Container closed = std::move(open_.back());
        open_.pop_back();
        return Add(closed.isObject ? Json::Object(std::move(closed.members)) : Json::Array(std::move(closed.items)));
    }

    bool Add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

std::string ScalarText(const nlohmann::json& scalar) {
    // The `replace` handler writes malformed UTF-8 as U+FFFD, where the default would throw.
    // Characters beyond ASCII are left unescaped.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.value_ = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.value_ = std::move(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // Text left over after the value is an error too. Errors come back as false, through
    // `parse_error`, and not as exceptions.
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Json::Dump() const {
    if (IsNull()) return "null";
    if (IsBool()) return ScalarText(AsBool());
    // Integers are written from their own type, as a double would lose the last digit of
    // 9007199254740993.
    if (IsInteger()) return ScalarText(AsInt64());
    if (IsNumber()) return ScalarText(AsDouble());
    if (IsString()) return ScalarText(AsString());

    std::vector<std::string> parts;
    // At most one of these loops runs, since `Items` is empty for an object and `Members` for an
    // array. An empty container is left with its brackets alone.
    for (const Json& item : Items()) parts.push_back(item.Dump());
    for (const auto& [name, value] : Members()) parts.push_back(ScalarText(name) + ':' + value.Dump());
    const std::string content = Strings::Join(parts, ",");
    return IsArray() ? '[' + content + ']' : '{' + content + '}';
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value_) : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t number = AsInt64(fallback);
    // A number beyond int gives the fallback and is not cut down: `AsInt(7)` on 3000000000 is 7.
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(value_);
    constexpr double kBeyondInt64 = 0x1p63;
    // The cast is undefined outside the range, so the size is tested first; NaN fails the
    // comparison and gives the fallback as well. Fractions are dropped toward zero, so -2.7 is -2.
    return IsNumber() && std::abs(AsDouble()) < kBeyondInt64 ? static_cast<std::int64_t>(AsDouble()) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
    return IsNumber() ? std::get<double>(value_) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(value_);
}

std::vector<std::string> Json::AsStrings() const {
    std::vector<std::string> texts;
    // An item that is no string becomes an empty one, so positions still match those of `Items`.
    for (const Json& item : Items()) texts.push_back(item.AsString());
    return texts;
}

const std::vector<Json>& Json::Items() const {
    return HeldOrEmpty<std::vector<Json>>(value_);
}

const std::vector<Json::Member>& Json::Members() const {
    return HeldOrEmpty<std::vector<Member>>(value_);
}

const Json* Json::Find(std::string_view name) const {
    const auto& members = Members();
    // Searches from the back, so {"a":1,"a":2} gives 2. The pointer leads into the member list and
    // may dangle once `Set` or `Remove` changes it.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::first);
    return found != members.rend() ? &found->second : nullptr;
}

// A missing member and one that holds null look the same here; `Find` tells them apart.
const Json& Json::operator[](std::string_view name) const {
    const Json* found = Find(name);
    return found != nullptr ? *found : NullJson();
}

const Json& Json::operator[](std::size_t index) const {
    return index < Items().size() ? Items()[index] : NullJson();
}

const Json& Json::MemberIgnoringCase(std::string_view name) const {
    if (const Json* exact = Find(name)) return *exact;
    // An exact name wins over any other spelling. Among inexact ones the first counts, unlike in
    // `Find`: in {"ID":1,"Id":2} the name "id" gives 1.
    for (const auto& [candidate, value] : Members()) {
        if (Strings::EqualIgnoringAsciiCase(candidate, name)) return value;
    }
    return NullJson();
}

void Json::Set(std::string_view name, Json value) {
    // Any other value, null included, is dropped and replaced by an empty object.
    if (!IsObject()) value_.emplace<std::vector<Member>>();
    auto& members = std::get<std::vector<Member>>(value_);
    // The same search as in `Find`, so the member replaced is the one that lookups see, and it
    // keeps its place in the order.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::first);
    if (found != members.rend()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(name, std::move(value));
    }
}

void Json::Remove(std::string_view name) {
    if (!IsObject()) return;
    // Removes every member of that name; taking only the last would bring an earlier duplicate to
    // light.
    std::erase_if(std::get<std::vector<Member>>(value_), [&](const Member& member) { return member.first == name; });
}

void Json::Append(Json item) {
    // As in `Set`, a value of another type is dropped and an empty array takes its place.
    if (!IsArray()) value_.emplace<std::vector<Json>>();
    std::get<std::vector<Json>>(value_).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Members are compared in order, so {"a":1,"b":2} differs from {"b":2,"a":1}. The integer 1
    // differs from the double 1.0 too, as they are held as different types.
    return value_ == other.value_;
}

}  // namespace Pelmar::Engine
