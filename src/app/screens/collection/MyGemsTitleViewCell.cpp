/*
 * Shows a shape's localized name with a badge beside it, and sizes both to their text. Build makes
 * the parts, Init sets their fonts, and SetData writes the texts before it calls SetLayout,
 * because the sizes are measured from the texts as they stand.
 */
#include "app/screens/collection/MyGemsTitleViewCell.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "app/data/gemdex/GemShapeListData.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kBadgeRightMargin = 7;

}  // namespace

MyGemsTitleViewCell& MyGemsTitleViewCell::Build() {
    using namespace UI;
    constexpr float kLineHeight = 46;
    auto& cell = BuildCell<MyGemsTitleViewCell>();
    auto& line = Make::Group(cell, "Line", Frame::BottomBand(kLineHeight, 0, Theme::kMargin + 2));

    cell.shapeText_ = &Make::Text(line, "Shape", Frame::At(Anchor::kBottomLeft),
                                  Theme::kTitle.Sized(31).Colored(Theme::kDeepPink), Engine::TextAlignment::Left);
    cell.newCounter_ = &Make::Panel(line, "NewCounter", Frame::At(Anchor::kBottomRight), Theme::kDeepPink, 100);
    cell.newCounterText_ = &Make::Text(cell.newCounter_, "Text", Frame::At(Anchor::kCenter),
                                       Theme::kTitle.Sized(20).Colored(Color::White()));
    // On one line and at a fixed font size, a label's PreferredSize is the extent that SetLayout
    // can copy.
    for (Engine::Label* label : {cell.shapeText_, cell.newCounterText_}) {
        label->SetAutoSize(false);
        label->SetWordWrap(false);
    }
    return cell;
}

void MyGemsTitleViewCell::Init() {
    UICollectionViewCell::Init();
    SetLocalizedContent(*shapeText_, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*newCounterText_, FontStyle::ScriptShadow);
}

void MyGemsTitleViewCell::SetData(const GemShapeListData& data, int /*section*/) {
    shapeText_->SetText(Loc::Localized(data.Shape()));
    const int count = data.NewUnlockedCount();
    // Without new gems the badge is hidden and keeps its old text, which SetLayout still measures.
    newCounter_->Owner().SetActive(count > 0);
    if (count > 0) {
        newCounterText_->SetText(
            Loc::Localized(count == 1 ? "collection.new.singular" : "collection.new.plural", count));
    }
    SetLayout();
}

void MyGemsTitleViewCell::SetLayout() {
    using namespace Extensions;
    // The name is sized first, because the badge is centred on its height below.
    Extensions::SetSize(shapeText_, shapeText_->PreferredSize());
    const Vec2 text = newCounterText_->PreferredSize();
    Extensions::SetSize(newCounterText_, text);
    // The extra width equals the text's height, half of it for each rounded end: a text of 40 by
    // 24 gets a badge of 64 by 24. Beside a name 40 high, its bottom margin is then 8.
    Extensions::SetSize(newCounter_, text.x + text.y, text.y);
    SetBottomMargin(newCounter_, (Height(shapeText_) - text.y) / 2);
    SetRightMargin(newCounter_, kBadgeRightMargin);
}

}  // namespace Pelmar::Vorlin
