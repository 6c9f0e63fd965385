#include "game/screens/battle/ArenaFloorView.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

namespace ringfort {

namespace {

constexpr Color DITCH{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color WALL_SHADOW{0.0f, 0.0f, 0.0f, 0.30f};
constexpr Color HIGHLIGHT{1.0f, 1.0f, 1.0f, 0.10f};
constexpr int LIGHT_STEPS = 4;         // discs stacked towards the centre, each a little lighter
constexpr int SEAM_COUNT = 12;         // radial joints between the flagstones
constexpr float WALL = 0.16f;          // wall thickness, world units
constexpr float BAND_OVERLAP = 0.04f;  // world units, a few pixels at any window size

Color Lighter(Color c, float by) { return Color::Lerp(c, Color::White().WithAlpha(c.a), by); }

}  // namespace

void ArenaFloorView::OnDraw(DrawList& list) {
    const Vec2 centre = GetNode().Position();
    list.SetSortKey(SortOrder);
    // Each step of light is a band over the floor rather than a disc on the one before, and the ditch
    // a band outside it: a software rasteriser then fills the floor's pixels about twice, not four times.
    list.Ring(centre, Radius + WALL * 0.8f, WALL * 1.6f, DITCH);
    list.Circle(centre, Radius, Floor);
    auto stepRadius = [this](int i) { return Radius * (1.0f - 0.8f * static_cast<float>(i) / (LIGHT_STEPS + 1)); };
    for (int i = 1; i <= LIGHT_STEPS; ++i) {
        const Color light = Lighter(Floor, 0.035f * static_cast<float>(i));
        const float outer = stepRadius(i);
        if (i == LIGHT_STEPS) {
            list.Circle(centre, outer, light);
        } else {
            // Reaching a little under the next band, whose soft edge then blends with this one.
            const float inner = stepRadius(i + 1) - BAND_OVERLAP;
            list.Ring(centre, (outer + inner) * 0.5f, outer - inner, light);
        }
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
