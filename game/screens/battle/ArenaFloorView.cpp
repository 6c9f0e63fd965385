#include "game/screens/battle/ArenaFloorView.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

namespace ringfort {

namespace {

constexpr Color DITCH{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color WALL_SHADOW{0.0f, 0.0f, 0.0f, 0.30f};
constexpr Color HIGHLIGHT{1.0f, 1.0f, 1.0f, 0.10f};
constexpr int LIGHT_STEPS = 4;   // discs stacked towards the centre, each a little lighter
constexpr int SEAM_COUNT = 12;   // radial joints between the flagstones
constexpr float WALL = 0.16f;    // wall thickness, world units

Color Lighter(Color c, float by) { return Color::Lerp(c, Color::White().WithAlpha(c.a), by); }

}  // namespace

void ArenaFloorView::OnDraw(DrawList& list) {
    const Vec2 centre = GetNode().Position();
    list.SetSortKey(SortOrder);
    list.Circle(centre, Radius + WALL * 1.6f, DITCH);
    list.Circle(centre, Radius, Floor);
    for (int i = 1; i <= LIGHT_STEPS; ++i) {
        const float t = static_cast<float>(i) / (LIGHT_STEPS + 1);
        list.Circle(centre, Radius * (1.0f - t * 0.8f), Lighter(Floor, 0.035f * static_cast<float>(i)));
    }
    const Color seam = Floor * Color{0.86f, 0.86f, 0.86f, 1.0f};
    for (int i = 0; i < SEAM_COUNT; ++i) {
        const Vec2 way = Mathf::AngleToDirection(360.0f * static_cast<float>(i) / SEAM_COUNT + 15.0f);
        list.Line(centre + way * (Radius * 0.22f), centre + way * (Radius - WALL), 0.025f, seam);
    }
    list.Ring(centre, Radius * 0.55f, 0.025f, seam);
    // The wall stands up: its shadow falls inward and down, its top edge catches the light.
    list.Ring(centre + Vec2{0.0f, -0.08f}, Radius - WALL * 0.9f, WALL, WALL_SHADOW);
    list.Ring(centre, Radius, WALL, Wall);
    list.Arc(centre, Radius + WALL * 0.3f, WALL * 0.35f, 20.0f, 140.0f, HIGHLIGHT);
}

}  // namespace ringfort
