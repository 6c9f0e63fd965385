#include "game/systems/battle/ProjectileTrail.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace ringfort {

void ProjectileTrail::Update() {
    const float dt = Time::DeltaTime();
    for (Point& p : _points) p.Age += dt;
    while (!_points.empty() && _points.front().Age > PointLifetime) _points.pop_front();
    if (Emitting) _points.push_back({GetNode().Position(), 0.0f});
}

void ProjectileTrail::OnDraw(DrawList& list) {
    list.SetSortKey(SortOrder);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const float fade = 1.0f - _points[i].Age / PointLifetime;
        list.Line(_points[i - 1].Position, _points[i].Position, Width * (0.4f + 0.6f * fade),
                  Tint.WithAlpha(0.55f * fade), true);
    }
}

}  // namespace ringfort
