#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace ringfort {

/// Space kept inside a layout's rectangle, in canvas units.
struct LayoutPadding {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
    bool operator==(const LayoutPadding&) const = default;
};

/// Where children sit across the layout's axis and, when they do not fill it, along it.
enum class LayoutAlign { Start, Center, End };

/// Places the active children that have a RectTransform one after another, after the updates
/// of every frame in which something it depends on changed (or on ApplyLayout). Children keep
/// their own sizes unless ControlChildSize stretches them across; FitContent resizes this
/// element along the axis to hold them all (a scroll view's content).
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
    /// True when the settings, this element's size or the children (which are shown, their
    /// places and sizes) differ from what the last layout left, so a new one would move something.
    bool NeedsLayout() const;
    void LateUpdate() override;

protected:
    /// True for a column (top to bottom), false for a row (left to right).
    virtual bool IsVertical() const = 0;

private:
    // What a layout reads and writes, compared by value: laying out is idempotent, so when
    // all of it is as the last layout left it, laying out again would change nothing.
    struct Inputs {
        float Spacing = 0.0f;
        LayoutPadding Padding;
        LayoutAlign AlignMain = LayoutAlign::Start, AlignCross = LayoutAlign::Center;
        bool ControlChildSize = false, FitContent = false;
        Vec2 SelfSizeDelta{}, SelfSize{};  // where this element sits does not move its children within it
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs(const RectTransform& self) const;
    void CollectChildren(std::vector<RectTransform*>& out) const;
    void Remember(const RectTransform& self, const std::vector<RectTransform*>& children);

    bool _laidOut = false;
    Inputs _lastInputs;
    std::vector<RectTransform::Placement> _lastChildren;
    std::vector<RectTransform*> _scratch;
};

}  // namespace ringfort
