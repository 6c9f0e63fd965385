#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Canvas;

/// A UI element's rectangle relative to its parent's: the anchors mark fractions of the parent
/// rectangle, the pivot is the element's own reference point (fractions of its size), the
/// anchored position is the pivot's offset from the anchor point, and the size delta is what the
/// size adds to the anchors' span. The node's local scale scales the element about its pivot.
class RectTransform : public Component {
public:
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition{};
    Vec2 SizeDelta{100.0f, 100.0f};

    /// Fixed-size element at an anchor point (both anchors at anchor).
    void SetAnchor(Vec2 anchor, Vec2 size, Vec2 position = {});
    /// Stretches over the parent with insets (left, bottom, right, top), in canvas units.
    void SetStretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    /// The rectangle within the parent's rectangle, before any scale (parent-local units).
    Rect LocalRect() const;
    /// The element's size before scale.
    Vec2 Size() const;
    /// The rectangle in canvas units (scales of the element and its parents applied).
    Rect CanvasRect() const;
    /// The rectangle in window pixels (min corner at the top-left, y down).
    Rect ScreenRect() const;
    /// The canvas this element is on, or nullptr.
    Canvas* GetCanvas() const;

    /// Everything of this element that places it in its parent: its fields and its node's
    /// scale. Layouts and scroll views compare these to see whether anything moved.
    struct Placement {
        Vec2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta, Scale;
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const;

private:
    // A layout rectangle and the scale-and-offset that maps it to canvas units.
    struct Frame {
        Rect Layout;
        Vec2 Scale{1.0f, 1.0f};
        Vec2 Offset{};
        Rect ToCanvas() const;
    };
    Frame ComputeFrame() const;
    static Frame ParentFrame(const Node& node);
    Rect RectIn(Rect parent) const;
};

}  // namespace ringfort
