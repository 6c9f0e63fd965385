/*
 * Scrolls a content rectangle inside a view by writing its anchored position. Dragging places the
 * content directly from the pointer, while LateUpdate samples the drag speed and, after release,
 * applies the spring, coasting or clamping. Both measure overshoot through BoundsOffset, in canvas
 * units. Once the content is still and within bounds, a snapshot of everything that places it in
 * the view lets later frames skip the measuring until something differs.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

constexpr float REST_SPEED = 1.0f;  // canvas units per second under which motion stops

// How far an over-stretch shows while dragging: it gives less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never exceeds it. In a view of 100, an over-stretch of
    // 100 shows as about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Returns the shift that closes a gap at an edge. For a view from 0 to 100, content from 20 to 320
// needs -20. Content that fits is pinned to one edge instead: the maximum with alignMax, otherwise
// the minimum.
float AxisOffset(float contentMin, float contentSize, float viewMin, float viewSize, bool alignMax) {
    float contentMax = contentMin + contentSize, viewMax = viewMin + viewSize;
    if (contentSize <= viewSize) return alignMax ? viewMax - contentMax : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

}  // namespace

// One step of a critically damped spring, with a polynomial standing in for the exponential decay.
// The velocity is carried between calls by the caller; the floor on smoothTime prevents a division
// by zero.
float ScrollView::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime, x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // overshot: settle on the target
        output = target;
        velocity = 0.0f;
    }
    return output;
}

Vec2 ScrollView::Position() const { return Content ? Content->AnchoredPosition : Vec2{}; }

// An axis that is switched off keeps its present coordinate, so callers may pass a full vector.
void ScrollView::SetPosition(Vec2 position) {
    if (!Content) return;
    if (!Horizontal) position.x = Content->AnchoredPosition.x;
    if (!Vertical) position.y = Content->AnchoredPosition.y;
    Content->AnchoredPosition = position;
}

Vec2 ScrollView::ViewSize() const {
    auto* rt = GetNode().GetComponent<RectTransform>();
    return rt ? rt->Size() : Vec2{};
}

Vec2 ScrollView::BoundsOffset(Vec2 delta) const {
    auto* view = GetNode().GetComponent<RectTransform>();
    if (!Content || !view) return {};
    Rect v = view->CanvasRect(), c = Content->CanvasRect();
    Vec2 offset{};
    if (Horizontal) offset.x = AxisOffset(c.x + delta.x, c.width, v.x, v.width, false);
    // Aligning to the maximum keeps short content at the top, since canvas y grows upwards.
    if (Vertical) offset.y = AxisOffset(c.y + delta.y, c.height, v.y, v.height, true);
    return offset;
}

void ScrollView::ScrollToStart() {
    Velocity = {};
    auto* view = GetNode().GetComponent<RectTransform>();
    if (!Content || !view) return;
    Rect v = view->CanvasRect(), c = Content->CanvasRect();
    SetPosition(Position() + Vec2{v.x - c.x, (v.y + v.height) - (c.y + c.height)});
    // Without this, the next drag sample would take the jump for pointer speed.
    _previousPosition = Position();
}

void ScrollView::BeginDrag(Vec2 canvasPoint) {
    _dragging = true;
    _pointerStart = canvasPoint;
    _contentStart = Position();
    Velocity = {};
}

void ScrollView::Drag(Vec2 canvasPoint) {
    if (!_dragging) return;
    // Computed from the start of the drag rather than step by step, so resistance or clamping at
    // an edge does not build up and the content stays tied to the pointer.
    Vec2 position = _contentStart + (canvasPoint - _pointerStart);
    Vec2 offset = BoundsOffset(position - Position());
    if (Movement == ScrollMovement::Clamped) {
        position += offset;
    } else if (Movement == ScrollMovement::Elastic) {
        Vec2 view = ViewSize();
        // Adding the offset alone would stop at the edge; subtracting the rubber part lets some
        // overshoot show. Dragged 100 too far in a view of 100, the offset is -100 and the
        // correction about -64.5, leaving 35.5 visible.
        if (offset.x != 0.0f) position.x += offset.x - RubberDelta(offset.x, view.x);
        if (offset.y != 0.0f) position.y += offset.y - RubberDelta(offset.y, view.y);
    }
    SetPosition(position);
}

void ScrollView::EndDrag() { _dragging = false; }

// Walks from the content up to the view, collecting placements. It fails if a canvas or the root
// comes first, and out is then only partly filled, so the result must be checked.
bool ScrollView::CurrentRest(Rest& out) const {
    out.Chain.clear();
    auto* view = GetNode().GetComponent<RectTransform>();
    if (!Content || !view) return false;
    for (const Node* n = &Content->GetNode(); n; n = n->Parent()) {
        if (n == &GetNode()) {
            out.ViewSize = view->Size();
            out.ViewScale = n->LocalScale();
            out.Horizontal = Horizontal;
            out.Vertical = Vertical;
            return true;
        }
        if (n->GetComponent<Canvas>()) return false;
        if (auto* rt = n->GetComponent<RectTransform>()) out.Chain.push_back(rt->CurrentPlacement());
    }
    return false;
}

// The cheap flags are tested before the hierarchy walk, and the scratch snapshot is a member so
// that its vector's storage can be reused.
bool ScrollView::StillResting() {
    if (!_resting || _dragging || Velocity != Vec2{}) return false;
    return CurrentRest(_scratchRest) && _scratchRest == _rest;
}

void ScrollView::LateUpdate() {
    if (!Content || !Engine::IsPresentationShown()) return;
    const float dt = Time::DeltaTime();
    // Paused time moves nothing, and the drag speed below divides by dt.
    if (dt <= 0.0f) return;
    if (StillResting()) {
        _previousPosition = Position();
        return;
    }
    _resting = false;
    Vec2 offset = BoundsOffset();
    if (!_dragging && offset == Vec2{} && Velocity == Vec2{}) _resting = CurrentRest(_rest);
    if (!_dragging && (offset != Vec2{} || Velocity != Vec2{})) {
        Vec2 position = Position();
        float* axes[2] = {&position.x, &position.y};
        float* speeds[2] = {&Velocity.x, &Velocity.y};
        const float offsets[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            float& p = *axes[axis];
            float& v = *speeds[axis];
            if (Movement == ScrollMovement::Elastic && offsets[axis] != 0.0f) {
                // The target is the position at which the overshoot is zero, so the spring pulls
                // towards the edge.
                p = SmoothDamp(p, p + offsets[axis], v, Elasticity, dt);
                if (std::fabs(v) < REST_SPEED) v = 0.0f;
            } else if (Inertia) {
                // The power makes coasting independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 falls to 135 after a second, however many frames that took.
                v *= std::pow(DecelerationRate, dt);
                if (std::fabs(v) < REST_SPEED) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (!Horizontal) Velocity.x = 0.0f;
        if (!Vertical) Velocity.y = 0.0f;
        SetPosition(position);
        if (Movement == ScrollMovement::Clamped) {
            // Measured again after the move; only the axis that hit an edge loses its speed.
            Vec2 clamp = BoundsOffset();
            SetPosition(Position() + clamp);
            if (clamp.x != 0.0f) Velocity.x = 0.0f;
            if (clamp.y != 0.0f) Velocity.y = 0.0f;
        }
    }
    if (_dragging && Inertia) {
        Vec2 moved = (Position() - _previousPosition) / dt;
        // Blending smooths out uneven pointer steps: a dt of 0.02 gives the new sample a weight of
        // 0.2. What remains at release is the coasting speed.
        Velocity = Vec2::Lerp(Velocity, moved, std::min(1.0f, dt * 10.0f));
    }
    _previousPosition = Position();
}

void ScrollView::BeginScope(DrawList& list) {
    if (auto* rt = GetNode().GetComponent<RectTransform>()) list.PushClip(rt->CanvasRect());
}

void ScrollView::EndScope(DrawList& list) {
    // Pops under the same condition as BeginScope pushes, which keeps the clip stack balanced.
    if (GetNode().GetComponent<RectTransform>()) list.PopClip();
}

}  // namespace ringfort
