#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pelmar::Patterns {

/// A small map by name that keeps its entries in order. A new entry takes the place most recently vacated, and goes at
/// the end when there is none. A name is a `Key`, or anything that compares equal to one.
template <class Value, class Key = std::string>
class GapFillingMap {
public:
    template <class Name>
    const Value* Find(const Name& name) const {
        const std::size_t place = PlaceOf(name);
        return place < places_.size() ? &places_[place]->second : nullptr;
    }
    template <class Name>
    Value* Find(const Name& name) {
        return const_cast<Value*>(std::as_const(*this).Find(name));
    }

    /// An entry of that name is replaced where it stands.
    template <class Name>
    Value& Set(const Name& name, Value value) {
        if (Value* existing = Find(name)) return *existing = std::move(value);
        if (gaps_.empty()) return places_.emplace_back(std::in_place, Key(name), std::move(value))->second;
        const std::size_t gap = gaps_.back();
        gaps_.pop_back();
        return places_[gap].emplace(Key(name), std::move(value)).second;
    }

    /// Removes the entry and gives its value.
    template <class Name>
    std::optional<Value> Take(const Name& name) {
        const std::size_t place = PlaceOf(name);
        if (place == places_.size()) return std::nullopt;
        gaps_.push_back(place);
        return std::move(std::exchange(places_[place], std::nullopt)->second);
    }

    /// Calls `visit(name, value)` in order. The map must not change meanwhile.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const auto& entry : places_) {
            if (entry) visit(entry->first, entry->second);
        }
    }

private:
    template <class Name>
    std::size_t PlaceOf(const Name& name) const {
        const auto found =
            std::ranges::find_if(places_, [name](const auto& entry) { return entry && entry->first == name; });
        return static_cast<std::size_t>(found - places_.begin());
    }

    std::vector<std::optional<std::pair<Key, Value>>> places_;
    std::vector<std::size_t> gaps_;
};

}  // namespace Pelmar::Patterns
