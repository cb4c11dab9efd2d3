#include "app/screens/collection/MyGemsGemCountViewCell.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "app/data/fonts/TextExtensions.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {}  // namespace

MyGemsGemCountViewCell& MyGemsGemCountViewCell::Build() {
    using namespace UI;
    constexpr float kSideMargin = Theme::kMargin + 2;
    auto& cell = BuildCell<MyGemsGemCountViewCell>();
    const Theme::TextStyle style = Theme::kTitle.Sized(28).Colored(Theme::kDeepPink);
    cell.title_ = &Make::Text(cell, "Title", Frame::At(Anchor::kLeft, {}, {kSideMargin, 0}), style);
    cell.line_ = &Make::Panel(cell, "Line", Frame::At(Anchor::kLeft, {0, 2}), Theme::kLightPink).GetLayoutRect();
    cell.counter_ = &Make::Text(cell, "Counter", Frame::At(Anchor::kRight, {}, {-kSideMargin, 0}), style);
    for (Engine::Label* label : {cell.title_, cell.counter_}) {
        label->SetAutoSize(false);
        label->SetWordWrap(false);
    }
    return cell;
}

void MyGemsGemCountViewCell::Init() {
    UICollectionViewCell::Init();
    SetLocalizedContent(*title_, "all.gems", FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*counter_, FontStyle::ScriptLargeOutline);
}

void MyGemsGemCountViewCell::SetValues(int unlocked, int total) {
    totalPicsDone_ = unlocked;
    totalPics_ = total;
    counter_->SetText(fmt::format("{0} / {1}", unlocked, total));
    SetLayout();
}

void MyGemsGemCountViewCell::SetLayout() {
    using namespace Extensions;
    constexpr float kLineGap = 10;
    for (Engine::Label* label : {title_, counter_}) Extensions::SetSize(label, label->PreferredSize());
    const float left = GetDistanceFromLeftToObjectRight(title_) + kLineGap;
    const float right = GetDistanceFromRightToObjectLeft(counter_) + kLineGap;
    SetLeftMargin(line_, left);
    SetWidth(line_, std::max(0.f, Width(this) - left - right));
}

}  // namespace Pelmar::Vorlin
