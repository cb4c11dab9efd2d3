/*
 * Builds a drawing from JSON text, checking its geometry on the way. A deflated stream is inflated
 * and then takes the same path as plain text. The view box is checked before the slots, and the
 * first bad value throws ModelError, so a caller never gets a partly read drawing. The constructor
 * then numbers the slots by position.
 */
#include "painting/model/DrawingModel.hpp"

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <utility>

#include "engine/data/Deflate.hpp"
#include "engine/data/Json.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "painting/model/ModelError.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// Room for some 300,000 slots.
constexpr std::size_t kMaxDrawingBytes = 16 << 20;
/// Far beyond any picture, and small enough that no product of such numbers overflows.
constexpr double kMaxMagnitude = 1e7;

ModelError CorruptDrawing(std::string_view reason) {
    return ModelError(fmt::format("Corrupt drawing model: {}", reason));
}

std::optional<float> ReadNumber(const Engine::Json& value) {
    // The size is tested on the double, before it is narrowed to a float.
    if (!value.IsNumber() || std::abs(value.AsDouble()) > kMaxMagnitude) return std::nullopt;
    return value.AsFloat();
}

std::optional<Vec2> ReadPoint(const Engine::Json& value) {
    // Items after the second are ignored.
    if (value.Items().size() < 2) return std::nullopt;
    const std::optional<float> x = ReadNumber(value.Items()[0]), y = ReadNumber(value.Items()[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool IsLength(float value) {
    // Refuses zero and negative values as well as anything below 1e-7.
    return value >= 1 / kMaxMagnitude;
}

Slot ReadSlot(const Engine::Json& entry, std::size_t index) {
    const auto require = [index](bool condition, std::string_view what) {
        if (!condition) throw CorruptDrawing(fmt::format("slot {} has no valid {}", index, what));
    };
    // A missing shape means a brillant, whereas the fallback of -1 fails the range check below.
    const int shape = entry.Contains("e") ? entry["e"].AsInt(-1) : Slot::kBrillant;
    const std::optional<Vec2> position = ReadPoint(entry["p"]);
    // Only a missing angle becomes 0; one that is present but unreadable is an error.
    const std::optional<float> angle = entry.Contains("t") ? ReadNumber(entry["t"]) : 0;
    const std::optional<float> scale = ReadNumber(entry["s"]);
    // Must precede the cast to 16 bits, which would turn a shape of 65537 into 1, a valid one.
    require(shape >= 0 && shape < Gems::GemInfos::kShapeCount, "shape");
    require(position.has_value(), "position");
    require(angle.has_value(), "angle");
    require(scale && IsLength(*scale), "scale");
    return {static_cast<std::uint16_t>(shape), *position, *angle, *scale};
}

}  // namespace

DrawingModelPtr DrawingModel::FromJson(std::string_view text) {
    const std::optional<Engine::Json> json = Engine::Json::Parse(text);
    if (!json) throw CorruptDrawing("it is not JSON");
    const std::optional<Vec2> size = ReadPoint((*json)["viewBox"]);
    if (!size || !IsLength(size->x) || !IsLength(size->y)) throw CorruptDrawing("it has no valid view box");
    const Engine::Json& entries = (*json)["slots"];
    if (!entries.IsArray()) throw CorruptDrawing("it has no list of slots");

    std::vector<Slot> read;
    read.reserve(entries.Items().size());
    // The number of slots read so far is the index of the current entry, which the error messages
    // quote.
    for (const Engine::Json& entry : entries.Items()) read.push_back(ReadSlot(entry, read.size()));
    return std::make_shared<DrawingModel>(*size, std::move(read));
}

DrawingModelPtr DrawingModel::FromDeflatedJson(Engine::ByteView stream) {
    const std::optional<std::string> text = Engine::Deflate::Inflate(stream, kMaxDrawingBytes);
    if (!text) throw CorruptDrawing("it does not inflate, or is too large");
    return FromJson(*text);
}

DrawingModel::DrawingModel(Vec2 viewBoxSize, std::vector<Slot> allSlots)
    : viewBox(viewBoxSize), slots(std::move(allSlots)) {
    // Index is set only here, so reordering the slots later would leave it out of step with their
    // places.
    int index = 0;
    for (Slot& slot : slots) slot.Index = index++;
}

bool DrawingModel::HasShape(int shape) const {
    return std::ranges::any_of(slots, [shape](const Slot& slot) { return slot.e == shape; });
}

}  // namespace Pelmar::Gameplay::Vorlin
