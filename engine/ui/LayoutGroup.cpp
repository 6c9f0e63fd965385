#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace ringfort {

namespace {

float AlignOffset(LayoutAlign align, float free) {
    return align == LayoutAlign::Start ? 0.0f : align == LayoutAlign::Center ? free * 0.5f : free;
}

}  // namespace

void LayoutGroup::ApplyLayout() {
    auto* self = GetNode().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (const auto& child : GetNode().Children())
        if (child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);

    const bool vertical = IsVertical();
    // Main axis measured from the start edge (top or left); cross axis from left or top.
    float total = 0.0f;
    for (RectTransform* child : children) total += vertical ? child->SizeDelta.y : child->SizeDelta.x;
    if (children.size() > 1) total += Spacing * static_cast<float>(children.size() - 1);
    const float mainPadding = vertical ? Padding.Top + Padding.Bottom : Padding.Left + Padding.Right;
    if (FitContent) {
        if (vertical) self->SizeDelta.y = total + mainPadding - (self->Size().y - self->SizeDelta.y);
        else self->SizeDelta.x = total + mainPadding - (self->Size().x - self->SizeDelta.x);
    }
    const Vec2 size = self->Size();
    const float innerMain = (vertical ? size.y : size.x) - mainPadding;
    const float innerCross = vertical ? size.x - Padding.Left - Padding.Right : size.y - Padding.Top - Padding.Bottom;

    float cursor = (vertical ? Padding.Top : Padding.Left) + AlignOffset(AlignMain, innerMain - total);
    for (RectTransform* child : children) {
        Vec2 childSize = child->SizeDelta;
        float& cross = vertical ? childSize.x : childSize.y;
        if (ControlChildSize) cross = innerCross;
        float crossPos = AlignOffset(AlignCross, innerCross - cross);
        // Anchor every child at the top-left corner with a top-left pivot.
        child->AnchorMin = child->AnchorMax = {0.0f, 1.0f};
        child->Pivot = {0.0f, 1.0f};
        child->SizeDelta = childSize;
        if (vertical) {
            child->AnchoredPosition = {Padding.Left + crossPos, -cursor};
            cursor += childSize.y + Spacing;
        } else {
            child->AnchoredPosition = {cursor, -(Padding.Top + crossPos)};
            cursor += childSize.x + Spacing;
        }
    }
}

}  // namespace ringfort
