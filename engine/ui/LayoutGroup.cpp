/*
 * Arranges the active RectTransform children of a node in one row or column, and skips the work
 * while nothing relevant has changed. LateUpdate compares the current settings, own size and child
 * placements with the record of the last pass. On a difference, ApplyLayout resizes this element
 * if asked, writes anchors, pivot, position and size into the children, and records the outcome.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace ringfort {

namespace {

// Free space is negative when the children overflow: with -40, Center gives -20 and spills equally
// at both ends, while End gives -40 and spills past the start edge.
float AlignOffset(LayoutAlign align, float free) {
    return align == LayoutAlign::Start ? 0.0f : align == LayoutAlign::Center ? free * 0.5f : free;
}

}  // namespace

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (const auto& child : GetNode().Children())
        if (child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
}

LayoutGroup::Inputs LayoutGroup::CurrentInputs(const RectTransform& self) const {
    return {Spacing, Padding, AlignMain, AlignCross, ControlChildSize, FitContent, self.SizeDelta, self.Size()};
}

void LayoutGroup::Remember(const RectTransform& self, const std::vector<RectTransform*>& children) {
    _laidOut = true;
    _lastInputs = CurrentInputs(self);
    _lastChildren.clear();
    for (const RectTransform* child : children) _lastChildren.push_back(child->CurrentPlacement());
}

bool LayoutGroup::NeedsLayout() const {
    auto* self = GetNode().GetComponent<RectTransform>();
    if (!self) return false;
    if (!_laidOut || !(CurrentInputs(*self) == _lastInputs)) return true;
    // Compared as they are met: this runs every frame, a layout only when something moved.
    std::size_t seen = 0;
    // The filter and order here must match CollectChildren, because placements are compared by
    // index with what Remember stored.
    for (const auto& child : GetNode().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // The size test comes first so that an added child never indexes past the end of the
        // record.
        if (seen == _lastChildren.size() || !(rt->CurrentPlacement() == _lastChildren[seen])) return true;
        ++seen;
    }
    // A shorter list with equal leading entries means that children at the end were removed or
    // hidden.
    return seen != _lastChildren.size();
}

void LayoutGroup::LateUpdate() {
    if (Engine::IsPresentationShown() && NeedsLayout()) ApplyLayout();
}

void LayoutGroup::ApplyLayout() {
    auto* self = GetNode().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*>& children = _scratch;
    CollectChildren(children);

    const bool vertical = IsVertical();
    // Main axis measured from the start edge (top or left); cross axis from left or top.
    float total = 0.0f;
    for (RectTransform* child : children) total += vertical ? child->SizeDelta.y : child->SizeDelta.x;
    // The guard matters: for no children, the unsigned size() - 1 would wrap to a huge count.
    if (children.size() > 1) total += Spacing * static_cast<float>(children.size() - 1);
    const float mainPadding = vertical ? Padding.Top + Padding.Bottom : Padding.Left + Padding.Right;
    if (FitContent) {
        // Size minus SizeDelta is the span between the anchors, so it is taken off the wanted
        // size. With a span of 300 and 270 wanted, SizeDelta becomes -30.
        if (vertical)
            self->SizeDelta.y = total + mainPadding - (self->Size().y - self->SizeDelta.y);
        else
            self->SizeDelta.x = total + mainPadding - (self->Size().x - self->SizeDelta.x);
    }
    // Read after the fitting above, so that a fitted element leaves no free space along the axis.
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
            // Canvas y grows upwards, hence the minus. With Padding.Top 10, Spacing 5 and 30-high
            // children aligned to Start, y runs -10, -45, -80.
            child->AnchoredPosition = {Padding.Left + crossPos, -cursor};
            cursor += childSize.y + Spacing;
        } else {
            child->AnchoredPosition = {cursor, -(Padding.Top + crossPos)};
            cursor += childSize.x + Spacing;
        }
    }
    // Recorded after the writes, so this pass's own changes do not count as new ones next frame.
    Remember(*self, children);
}

}  // namespace ringfort
