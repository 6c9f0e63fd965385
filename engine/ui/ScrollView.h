#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawScope.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace ringfort {

/// How far content may move past the view's edges.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// A view onto a larger Content rectangle (a child element) that the pointer drags, that keeps
/// moving after release and slows down, and that springs back (or stops) at the edges. Drawing
/// and touches are clipped to the view's rectangle, also while the component is switched off
/// (which only holds the scrolling still).
class ScrollView : public Component, public DrawScope {
public:
    RectTransform* Content = nullptr;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    /// Seconds the elastic spring takes to bring content back.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// Fraction of the speed kept after one second of coasting.
    float DecelerationRate = 0.135f;
    /// Content speed in canvas units per second.
    Vec2 Velocity{};

    /// Event-system side: a drag began at a canvas point.
    void BeginDrag(Vec2 canvasPoint);
    /// Event-system side: the pointer moved to a canvas point while dragging.
    void Drag(Vec2 canvasPoint);
    /// Event-system side: the drag ended.
    void EndDrag();
    bool IsDragging() const { return _dragging; }

    /// How far the content must move (canvas units) to sit inside the bounds after moving by delta.
    Vec2 BoundsOffset(Vec2 delta = {}) const;
    /// Puts the content at its start (top for vertical, left for horizontal) and stops it.
    void ScrollToStart();

    void LateUpdate() override;
    void BeginScope(DrawList& list) override;
    void EndScope(DrawList& list) override;
    bool ScopesWhileDisabled() const override { return true; }

    /// A Unity-style elastic damper step (also used by tests to reason about the spring).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

private:
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 ViewSize() const;
    // Content at rest inside its bounds stays there until something that places it within the
    // view changes: the placements from the content up to the view, the view's size and scale,
    // the scrolling axes. Where the view itself sits moves both alike.
    struct Rest {
        std::vector<RectTransform::Placement> Chain;
        Vec2 ViewSize{}, ViewScale{};
        bool Horizontal = false, Vertical = false;
        bool operator==(const Rest&) const = default;
    };
    // False when the content is not inside the view (then it is measured every frame).
    bool CurrentRest(Rest& out) const;
    bool StillResting();

    bool _resting = false;
    Rest _rest;
    Rest _scratchRest;

    bool _dragging = false;
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    Vec2 _previousPosition{};
};

}  // namespace ringfort
