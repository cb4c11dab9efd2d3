/*
 * Places the active children in a row: the horizontal pass sets anchors, sizes and x, and the
 * vertical pass then sets heights and y. Each pass keeps the other axis's coordinate as it finds
 * it. A resize runs both at once, while each update only marks the row for the next rebuild.
 */
#include "engine/interface/layout/RowLayout.hpp"

#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

void RowLayout::SetLayoutHorizontal() {
    const std::vector<LayoutRect*> children = ActiveChildren();
    const auto count = static_cast<float>(children.size());
    // A width of 330, padding of 10 on both sides and spacing of 5 leave three children 300, or
    // 100 each when they fill the row.
    const float room = GetLayoutRect().Width() - padding.left - padding.right - spacing * (count - 1);

    float taken = 0;
    for (LayoutRect* child : children) {
        const Vec2 size{fillWidth ? room / count : child->Width(), child->Height()};
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSize(size);
        taken += size.x;
    }
    // Three children of 80 in that room of 300 leave 60 spare; centred, they start at 10 + 30 =
    // 40. Children that overflow make the spare room negative and stick out according to the same
    // alignment.
    float left = padding.left + (room - taken) * alignment.x;
    for (LayoutRect* child : children) {
        child->SetAnchoredPosition({left + child->Width() * child->Pivot().x, child->AnchoredPosition().y});
        left += child->Width() + spacing;
    }
}

void RowLayout::SetLayoutVertical() {
    const float room = GetLayoutRect().Height() - padding.bottom - padding.top;
    for (LayoutRect* child : ActiveChildren()) {
        if (fillHeight) child->SetHeight(room);
        const float top = padding.top + (room - child->Height()) * (1 - alignment.y);
        // The anchor is the parent's top, so y runs negative downwards: a top of 10, a height of
        // 40 and a middle pivot give -30.
        child->SetAnchoredPosition({child->AnchoredPosition().x, -top - child->Height() * (1 - child->Pivot().y)});
    }
}

void RowLayout::OnRectResized() {
    if (!Enabled()) return;
    SetLayoutHorizontal();
    SetLayoutVertical();
}

// Children come, go and change size unannounced, and a row is short.
void RowLayout::OnAfterUpdate() {
    LayoutRebuilder::Current().MarkForLayout(GetLayoutRect());
}

std::vector<LayoutRect*> RowLayout::ActiveChildren() const {
    std::vector<LayoutRect*> children;
    for (Transform* child : GetTransform().Children()) {
        if (child->AsLayoutRect() && child->Owner().ActiveSelf()) children.push_back(child->AsLayoutRect());
    }
    return children;
}

}  // namespace Pelmar::Engine
