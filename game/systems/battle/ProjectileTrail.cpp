/*
 * Records the node's path in a ring buffer and draws it as a chain of fading segments. _first is
 * the slot of the oldest point and _count the number in use, so the points run from oldest to
 * newest.
 */
#include "game/systems/battle/ProjectileTrail.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace ringfort {

namespace {
constexpr Color SMOKE{0.62f, 0.64f, 0.70f, 1.0f};
}  // namespace

void ProjectileTrail::Update() {
    const float dt = Time::DeltaTime();
    for (int i = 0; i < _count; ++i) _points[(_first + i) % MOST_POINTS].Age += dt;
    // Points are stored in order of age, so expiry can stop at the first one young enough.
    while (_count > 0 && At(0).Age > PointLifetime) {
        _first = (_first + 1) % MOST_POINTS;
        --_count;
    }
    if (!Emitting) return;
    if (_count == MOST_POINTS) {
        _first = (_first + 1) % MOST_POINTS;
        --_count;
    }
    _points[(_first + _count) % MOST_POINTS] = {GetNode().Position(), 0.0f};
    ++_count;
}

void ProjectileTrail::OnDraw(DrawList& list) {
    list.SetSortKey(SortOrder);
    for (int i = 1; i < _count; ++i) {
        const Point& older = At(i - 1);
        const Point& newer = At(i);
        // Expiry in Update keeps this between 0 and 1: halfway, the opacity is 0.3 and the width
        // 1.05 times Width.
        const float age = newer.Age / PointLifetime;
        // Fresh smoke takes the shot's colour, then greys and spreads as it thins.
        const Color colour = Color::Lerp(Tint, SMOKE, age).WithAlpha(0.6f * (1.0f - age));
        list.Line(older.Position, newer.Position, Width * (0.5f + 1.1f * age), colour, true);
    }
}

}  // namespace ringfort
