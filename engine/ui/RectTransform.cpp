/*
 * Turns anchors, pivots, offsets and node scales into rectangles. ComputeFrame recurses through
 * the nearest ancestors that have a RectTransform until it meets a Canvas or the root, and builds
 * an unscaled layout rectangle plus the scale and offset that map it to canvas units. Frames are
 * not cached, so a query reflects the current fields but costs a walk up the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace ringfort {

void RectTransform::SetAnchor(Vec2 anchor, Vec2 size, Vec2 position) {
    AnchorMin = AnchorMax = anchor;
    SizeDelta = size;
    AnchoredPosition = position;
}

// With left 10 and right 30, SizeDelta.x is -40 and the position -10. In a parent 200 wide that
// gives a width of 160, spanning 10 to 170.
void RectTransform::SetStretch(float left, float bottom, float right, float top) {
    AnchorMin = {0.0f, 0.0f};
    AnchorMax = {1.0f, 1.0f};
    Pivot = {0.5f, 0.5f};
    SizeDelta = {-(left + right), -(bottom + top)};
    AnchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Rect RectTransform::RectIn(Rect parent) const {
    Vec2 lo{parent.x + parent.width * AnchorMin.x, parent.y + parent.height * AnchorMin.y};
    Vec2 hi{parent.x + parent.width * AnchorMax.x, parent.y + parent.height * AnchorMax.y};
    Vec2 size = hi - lo + SizeDelta;
    // The pivot sits at its own fraction of the anchor span, then shifts by the anchored position;
    // the corner is found by stepping back from it.
    Vec2 pivotPoint{lo.x + (hi.x - lo.x) * Pivot.x + AnchoredPosition.x,
                    lo.y + (hi.y - lo.y) * Pivot.y + AnchoredPosition.y};
    return {pivotPoint.x - size.x * Pivot.x, pivotPoint.y - size.y * Pivot.y, size.x, size.y};
}

Rect RectTransform::Frame::ToCanvas() const {
    return {Layout.x * Scale.x + Offset.x, Layout.y * Scale.y + Offset.y, Layout.width * Scale.x,
            Layout.height * Scale.y};
}

// Ancestors without a RectTransform are passed over, their scale included. The Canvas test comes
// first, so a canvas node's own RectTransform fields never matter.
RectTransform::Frame RectTransform::ParentFrame(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (n->GetComponent<Canvas>()) break;
        if (auto* rt = n->GetComponent<RectTransform>()) return rt->ComputeFrame();
    }
    Vec2 size = Canvas::Size();
    return Frame{{0.0f, 0.0f, size.x, size.y}, {1.0f, 1.0f}, {}};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Node& node = GetNode();
    if (node.GetComponent<Canvas>()) {
        Vec2 size = Canvas::Size();
        return Frame{{0.0f, 0.0f, size.x, size.y}, {1.0f, 1.0f}, {}};
    }
    Frame parent = ParentFrame(node);
    Frame frame;
    frame.Layout = RectIn(parent.Layout);
    // Scale about the pivot, then map through the parent.
    Vec2 s = node.LocalScale();
    Vec2 pivot{frame.Layout.x + frame.Layout.width * Pivot.x, frame.Layout.y + frame.Layout.height * Pivot.y};
    frame.Scale = {parent.Scale.x * s.x, parent.Scale.y * s.y};
    // This offset keeps the pivot fixed under scaling: with pivot 50, scale 2 and an unscaled
    // parent it is -50, and 50 maps to 100 - 50 = 50.
    frame.Offset = {parent.Scale.x * pivot.x * (1.0f - s.x) + parent.Offset.x,
                    parent.Scale.y * pivot.y * (1.0f - s.y) + parent.Offset.y};
    return frame;
}

Rect RectTransform::LocalRect() const { return ComputeFrame().Layout; }

Vec2 RectTransform::Size() const {
    // Anchored at a point, the size is the size delta whatever the parents are; layouts ask for
    // it every frame, so spare them the walk up the hierarchy.
    if (AnchorMin == AnchorMax && !GetNode().GetComponent<Canvas>()) return SizeDelta;
    Rect r = LocalRect();
    return {r.width, r.height};
}

RectTransform::Placement RectTransform::CurrentPlacement() const {
    return {AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta, GetNode().LocalScale()};
}

Rect RectTransform::CanvasRect() const { return ComputeFrame().ToCanvas(); }

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    float scale = Canvas::Scale();
    // The top edge becomes the minimum y. On a 600-pixel-high screen at scale 2, y 50 and height
    // 100 give 600 - 300 = 300.
    return {r.x * scale, AppSettings::ScreenHeight - (r.y + r.height) * scale, r.width * scale, r.height * scale};
}

Canvas* RectTransform::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(); }

}  // namespace ringfort
