#pragma once

#include <span>
#include <string>
#include <string_view>

#include "painting/model/GemPlacements.hpp"

namespace Pelmar::Gameplay::Vorlin {
class DrawingModel;
}

/// The saved form of a creation's gems: an entry for each gem, its slot index and its gem id separated by ",", and the
/// entries separated by ":", as in "0,poire-013:15,brillant-041". The older edition's saves may write "<SHAPE>" in a
/// gem id for the name of the slot's cut. Whatever writes, reads or counts the text goes through here, so that a count
/// agrees with the gems that the board puts back.
namespace Pelmar::Gameplay::Vorlin::ProgressText {

/// The entry of one gem on one slot.
std::string Entry(int slotIndex, std::string_view gemId);
/// The entries in their order; the empty text for none.
std::string Join(std::span<const std::string> entries);

struct Reading {
    /// A later entry for a slot replaces an earlier one.
    GemPlacements gems;
    /// The entries passed over: those whose slot is not one of the drawing's or whose gem, "<SHAPE>" replaced, is not
    /// one of the catalogue's. Empty ones do not count.
    int malformed = 0;
};

/// The gems to put back on the drawing. A damaged entry is passed over and the rest kept.
[[nodiscard]] Reading Read(std::string_view text, const DrawingModel& drawing);

/// How many of the gems that `Read` gives have that id, without building them.
int CountGem(std::string_view text, const DrawingModel& drawing, std::string_view gemId);

/// The entries, damaged or empty ones included, as written: 0 for the empty text.
int EntryCount(std::string_view text);

}  // namespace Pelmar::Gameplay::Vorlin::ProgressText
