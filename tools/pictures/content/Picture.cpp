/*
 * Turns composed slots into a finished picture with its colour models. MakePicture drops stray
 * specks, fits the rest to the view box, sorts them and only then builds models, because steps
 * refer to slots by index and any later removal or sorting would break them.
 */
#include "pictures/content/Picture.hpp"

#include <algorithm>
#include <tuple>

namespace Pelmar::Tools::Pictures {
namespace {

/// A few specks that alone have their cut and colour are not worth a step.
void DropStraySpecks(std::vector<Slot>& slots, float grain) {
    constexpr int kFewestSpecks = 5;
    const float speck = 0.62F * grain;
    std::map<std::pair<Cut, Color>, int> weights;
    // A full-sized slot alone reaches the limit, while specks count 1 each. Four specks of one cut
    // and colour are dropped, five are kept.
    for (const Slot& slot : slots) weights[{slot.cut, slot.color}] += slot.size < speck ? 1 : kFewestSpecks;
    std::erase_if(slots, [&](const Slot& slot) { return weights.at({slot.cut, slot.color}) < kFewestSpecks; });
}

void FitToViewBox(std::vector<Slot>& slots, const Drawing& drawing) {
    Box bounds;
    for (const Slot& slot : slots) {
        for (const Vec point : slot.Extremes()) bounds.Add(point);
    }
    // One scale for both axes keeps the proportions, and the longer side becomes the extent:
    // bounds of 100 by 50 with an extent of 800 are scaled by 8. The list must not be empty.
    const float scale = drawing.extent / std::max(bounds.Size().x, bounds.Size().y);
    const Frame fit = Frame::At(-bounds.Centre() * scale, scale);
    for (Slot& slot : slots) {
        slot = slot.Moved(fit);
        // The round cut has a single emboss image, whose light would turn with the slot.
        if (slot.Round()) slot.up = {0, 1};
    }
}

void SortForPainting(std::vector<Slot>& slots) {
    std::map<Color, std::size_t> ranks;
    // A colour ranks by its first appearance, so this must be read before sorting destroys the
    // drawing's order from back to front.
    for (const Slot& slot : slots) ranks.try_emplace(slot.color, ranks.size());
    std::ranges::stable_sort(slots, {}, [&](const Slot& slot) {
        constexpr float kJustBeforeNoon = 1e-3F;
        // The small shift puts a slot that rounding left just short of noon at the start of the
        // round instead of its end.
        const float clockwise = std::fmod(Bearing(slot.centre) + kTurn + kJustBeforeNoon, kTurn);
        return std::tuple(ranks.at(slot.color), slot.Round(), slot.cut, clockwise);
    });
}

void MarkSteps(std::vector<Step>& steps, const std::vector<Slot>& slots) {
    const auto presence = [&](const Step& step) {
        // The root tempers size: four times the area only doubles the presence, so a vivid gem can
        // beat a larger dull one.
        float area = 0;
        for (const std::size_t index : step.slots) area += slots[index].Area();
        return std::sqrt(area) * Chroma(step.gem->stone);
    };
    std::ranges::max_element(steps, {}, presence)->givesColors = true;
    if (slots.size() >= kLargePicture) {
        std::ranges::max_element(steps, {}, [](const Step& step) { return step.slots.size(); })->magic = true;
    }
}

ColorModel MakeModel(const Picture& picture, const Recoloring& recoloring) {
    ColorModel model{picture.id + '_' + static_cast<char>('a' + picture.models.size())};
    const CatalogueGem* gem = nullptr;
    for (std::size_t index = 0; index < picture.slots.size(); ++index) {
        const Slot& slot = picture.slots[index];
        // Sorting puts equal cut and colour side by side, so the gem is looked up again only when
        // one of them changes. The colour compared is the original, before recoloring.
        if (index == 0 || slot.cut != gem->cut || slot.color != picture.slots[index - 1].color) {
            gem = &GemFor(slot.cut, recoloring.contains(slot.color) ? recoloring.at(slot.color) : slot.color);
        }
        // Two colours may be recoloured to the same gem. Searching by gem then joins their slots
        // in one step, as a gem may have just one per model.
        auto step = std::ranges::find(model.steps, gem, &Step::gem);
        if (step == model.steps.end()) step = model.steps.insert(step, {gem});
        step->slots.push_back(index);
    }
    MarkSteps(model.steps, picture.slots);
    return model;
}

}  // namespace

Picture MakePicture(const Drawing& drawing, std::vector<Slot> slots) {
    Picture picture{.id = drawing.id, .category = drawing.category, .slots = std::move(slots)};
    DropStraySpecks(picture.slots, drawing.grain);
    if (picture.slots.empty()) return picture;
    FitToViewBox(picture.slots, drawing);
    SortForPainting(picture.slots);
    picture.models.push_back(MakeModel(picture, {}));
    for (const Recoloring& recoloring : drawing.recolorings) picture.models.push_back(MakeModel(picture, recoloring));
    return picture;
}

}  // namespace Pelmar::Tools::Pictures
