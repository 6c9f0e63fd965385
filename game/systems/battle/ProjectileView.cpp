#include "game/systems/battle/ProjectileView.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

#include <array>

namespace ringfort {

namespace {

constexpr Color CORE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color DARK{0.08f, 0.09f, 0.12f, 1.0f};

}  // namespace

void ProjectileView::OnDraw(DrawList& list) {
    Node& node = GetNode();
    const Vec2 centre = node.Position();
    list.SetSortKey(SortOrder);
    list.PushAlpha(Alpha);
    switch (Look) {
        case ProjectileLook::Bullet: {
            const Vec2 along = node.Right() * (Size * 0.5f);
            list.Line(centre - along * 1.6f, centre + along, Size * 0.55f, Tint.WithAlpha(0.45f), true);
            list.Line(centre - along, centre + along, Size * 0.28f, CORE, true);
            break;
        }
        case ProjectileLook::Stone:
            list.Circle(centre, Size * 1.25f, DARK);
            list.Circle(centre, Size, Tint);
            break;
        case ProjectileLook::Bomb: {
            list.Circle(centre, Size * 1.2f, Tint);
            list.Circle(centre, Size, DARK);
            list.Circle(centre + Vec2{Size * 0.55f, Size * 0.75f}, Size * 0.32f, CORE);
            break;
        }
        case ProjectileLook::Rocket: {
            const Vec2 up = node.Up();
            const Vec2 side = node.Right();
            const std::array<Vec2, 3> nose{centre + up * Size * 1.3f, centre + side * Size * 0.5f,
                                           centre - side * Size * 0.5f};
            list.Line(centre - up * Size, centre, Size * 0.9f, Tint, false);
            list.Polygon(nose, CORE);
            break;
        }
        case ProjectileLook::Beam: {
            const Vec2 from = node.TransformPoint({-0.5f, 0.0f});
            const Vec2 to = node.TransformPoint({0.5f, 0.0f});
            const float width = node.LossyScale().y;
            list.Line(from, to, width * 0.55f, Tint.WithAlpha(0.35f), true);
            list.Line(from, to, width * 0.22f, Tint, true);
            list.Line(from, to, width * 0.08f, CORE, true);
            list.Circle(to, width * 0.3f, Tint.WithAlpha(0.6f));
            break;
        }
    }
    list.PopAlpha();
}

}  // namespace ringfort
