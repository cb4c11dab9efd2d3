/*
 * Lists the tips in one vertical column of cells, each with a caption, an explanation and a
 * picture. A cell derives all three from a localisation key and an index, so a tip needs its texts
 * and its picture to follow the same naming.
 */
#include "app/screens/tips/TipsPopupCollectionView.hpp"

#include <fmt/core.h>

#include "app/data/fonts/TextExtensions.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Sprite.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

TipsPopupCollectionView& TipsPopupCollectionView::Build() {
    // The height of 400 is a start only: the popup's controller later ties the list to the title's
    // border and the bottom.
    return BuildList<TipsPopupCollectionView>(UI::Frame::TopBand(400));
}

void TipsPopupCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    collectionViewLayout->padding = {.top = 8, .bottom = 8};
    RegisterCellType<TipsPopupCollectionViewCell>();
}

TipsPopupCollectionViewCell& TipsPopupCollectionViewCell::Build() {
    using namespace UI;
    const float scale = DeviceUtility::IsTablet() ? 1.25f : 1;
    auto& cell = BuildCell<TipsPopupCollectionViewCell>();
    cell.Owner().AddComponent<Engine::RawImage>();
    // The caption sits at the bottom of its box and the explanation at the top of the one below,
    // so the two stay close together however short they are.
    cell.text_ = &Make::Text(cell, "Caption", Frame::Between({0.51f, 0.55f}, {0.945f, 0.9f}),
                             Theme::kTitle.Sized(27 * scale).Colored(Theme::kDeepPink), Engine::TextAlignment::Bottom);
    cell.explanation_ = &Make::Text(cell, "Explanation", Frame::Between({0.52f, 0.1f}, {0.935f, 0.52f}),
                                    Theme::kBody.Sized(14.5f * scale), Engine::TextAlignment::Top);
    return cell;
}

// With index 2 and "tips.roll", the caption is "tips.roll", the explanation "tips.roll.how" and
// the picture "tips2".
void TipsPopupCollectionViewCell::SetData(int index, std::string_view titleTextKey) {
    SetLocalizedContent(*text_, titleTextKey, FontStyle::ScriptLargeOutline);
    Loc::SetLocalizedContent(*explanation_, fmt::format("{}.how", titleTextKey));
    const Engine::SpritePtr picture = Engine::Sprite::Load(fmt::format("{}{}", kTipsImageNameID, index));
    // Set even when no picture was found, so that a reused cell doesn't keep the picture of
    // another tip.
    Background()->SetTexture(picture ? picture->GetTexture() : nullptr);
}

}  // namespace Pelmar::Vorlin
