/*
 * Appends a labelled item to a SnapList, at once or after a delay, using the text and margin that
 * were set last.
 */
#include "app/screens/birthdate/AddItem.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "engine/data/Strings.hpp"
#include "engine/interface/controls/SnapList.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kAddDelaySeconds = 3;

}  // namespace

void AddItem::Add() {
    using namespace UI;
    // The number of items before the addition is the new item's index: with four in the list,
    // "Item ({0})" becomes "Item (4)". A text without the placeholder is the name as it stands.
    const std::string name = Engine::Strings::ReplaceAll(itemName_, "{0}", std::to_string(scroller_.Items().size()));
    auto& item = Make::Group(this, name, Frame::At(Anchor::kCenter, {itemWidth_, 60}));
    auto& label = Make::Text(item, "Label", Frame::Fill(), Theme::kTitle.Sized(32).Colored(Theme::kDeepPink));
    SetLocalizedContent(label, FontStyle::ScriptLargeOutline);
    label.SetWordWrap(false);
    label.SetText(itemName_);
    scroller_.Add(item, margin_, margin_);
}

Routine AddItem::AddDelayed() {
    // The text and margin are read after the wait, so a change made meanwhile applies to this
    // item.
    co_await Wait::Seconds{kAddDelaySeconds};
    Add();
}

}  // namespace Pelmar::Vorlin
