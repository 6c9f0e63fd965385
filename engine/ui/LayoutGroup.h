#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class RectTransform;

/// Space kept inside a layout's rectangle, in canvas units.
struct LayoutPadding {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
};

/// Where children sit across the layout's axis and, when they do not fill it, along it.
enum class LayoutAlign { Start, Center, End };

/// Places the active children that have a RectTransform one after another, every frame after
/// the updates (or on ApplyLayout). Children keep their own sizes unless ControlChildSize
/// stretches them across; FitContent resizes this element along the axis to hold them all
/// (a scroll view's content).
class LayoutGroup : public Component {
public:
    float Spacing = 0.0f;
    LayoutPadding Padding;
    /// Along the axis (start = top for columns, left for rows).
    LayoutAlign AlignMain = LayoutAlign::Start;
    /// Across the axis.
    LayoutAlign AlignCross = LayoutAlign::Center;
    /// Stretch children across the axis to the inner size.
    bool ControlChildSize = false;
    /// Grow or shrink this element along the axis to its children.
    bool FitContent = false;

    /// Positions the children now.
    void ApplyLayout();
    void LateUpdate() override { ApplyLayout(); }

protected:
    /// True for a column (top to bottom), false for a row (left to right).
    virtual bool IsVertical() const = 0;
};

}  // namespace ringfort
