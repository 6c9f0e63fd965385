/*
 * Draws each projectile look from circles, lines and polygons, computed anew every frame from the
 * node's transform, Size and Tint. OnDraw sets the sort key and opacity, then picks the shape.
 * Later shapes cover earlier ones, so each look is laid down from its outermost layer to its
 * bright core. Animation comes from the real clock alone, so the view stores no animation state.
 */
#include "game/systems/battle/ProjectileView.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace ringfort {

namespace {

constexpr Color CORE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color DARK{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Color FLAME{1.0f, 0.72f, 0.25f, 1.0f};
constexpr Color SPARK{1.0f, 0.92f, 0.55f, 1.0f};

// A flicker in [0, 1] that differs from shot to shot, so flames and glows do not pulse in step.
float Flicker(const void* owner, float rate) {
    // The phase comes from the object's address, which stays fixed for its lifetime. The remainder
    // keeps the phase below 369, small enough for float precision.
    const auto phase = static_cast<float>(reinterpret_cast<std::uintptr_t>(owner) % 997u) * 0.37f;
    // The rate is in radians per second: 40 gives about 6.4 flickers a second.
    return 0.5f + 0.5f * std::sin(static_cast<float>(Time::RealtimeSinceStartup()) * rate + phase);
}

Color Darker(Color c) { return Color::Lerp(c, DARK, 0.45f); }

}  // namespace

void ProjectileView::OnDraw(DrawList& list) {
    const Vec2 centre = GetNode().Position();
    list.SetSortKey(SortOrder);
    // Every case ends in a break, so the push is matched by the pop below; an early return here
    // would leave the opacity on the list.
    list.PushAlpha(Alpha);
    switch (Look) {
        case ProjectileLook::Bullet:
            DrawBullet(list, centre);
            break;
        case ProjectileLook::Stone:
            // The larger dark circle goes first and stays visible as a rim, a quarter of the
            // radius wide.
            list.Circle(centre, Size * 1.25f, DARK);
            list.Circle(centre, Size, Tint);
            break;
        case ProjectileLook::Bomb:
            DrawBomb(list, centre);
            break;
        case ProjectileLook::Rocket:
            DrawRocket(list, centre);
            break;
        case ProjectileLook::Beam:
            DrawBeam(list);
            break;
    }
    list.PopAlpha();
}

void ProjectileView::DrawBullet(DrawList& list, Vec2 centre) const {
    // A bright bolt with a tail that tapers back to nothing.
    const Vec2 along = GetNode().Right() * (Size * 0.5f);
    // A quarter turn of the flight vector, with the same length of half the Size. For a Size of
    // 0.16 the tail is 0.072 wide at its base and ends 0.208 behind the centre.
    const Vec2 side{-along.y, along.x};
    const std::array<Vec2, 3> tail{centre + side * 0.45f, centre - along * 2.6f, centre - side * 0.45f};
    list.Polygon(tail, Tint.WithAlpha(0.55f));
    list.Line(centre - along * 0.7f, centre + along, Size * 0.3f, CORE, true);
    list.Circle(centre + along, Size * 0.2f, CORE);
}

void ProjectileView::DrawBomb(DrawList& list, Vec2 centre) const {
    // A round bomb in the side colour's rim, a cap and a fuse that sparks.
    const Vec2 cap = centre + Vec2{Size * 0.45f, Size * 0.8f};
    list.Circle(centre, Size * 1.2f, Tint);
    list.Circle(centre, Size, DARK);
    // The highlight, cap and fuse are offset along the world axes, so the bomb stays upright
    // however its node is turned.
    list.Circle(centre + Vec2{-Size * 0.35f, Size * 0.3f}, Size * 0.28f, CORE.WithAlpha(0.55f));
    list.Line(cap, cap + Vec2{Size * 0.35f, Size * 0.35f}, Size * 0.22f, Darker(Tint), true);
    // The spark's radius swings between 0.3 and 0.55 of Size.
    const float spark = Size * (0.3f + 0.25f * Flicker(this, 40.0f));
    const Vec2 tip = cap + Vec2{Size * 0.45f, Size * 0.45f};
    list.Circle(tip, spark, SPARK);
    list.Circle(tip, spark * 0.45f, CORE);
}

void ProjectileView::DrawRocket(DrawList& list, Vec2 centre) const {
    // Body, fins and nose along the flight, a flickering flame behind.
    const Vec2 up = GetNode().Up();
    const Vec2 side = GetNode().Right();
    const float s = Size;
    // The flame tip lies between 2.1 and 2.8 sizes behind the centre.
    const float flame = s * (1.1f + 0.7f * Flicker(this, 55.0f));
    const std::array<Vec2, 3> fire{centre - up * s + side * s * 0.35f, centre - up * (s + flame),
                                   centre - up * s - side * s * 0.35f};
    list.Polygon(fire, FLAME.WithAlpha(0.9f));
    list.Circle(centre - up * (s * 1.05f), s * 0.22f, CORE);
    // The sign mirrors one fin to both sides. The fins come before the body, which then covers
    // their inner corners.
    for (float k : {-1.0f, 1.0f}) {
        const std::array<Vec2, 3> fin{centre - up * s * 0.2f + side * (k * s * 0.38f),
                                      centre - up * s * 1.05f + side * (k * s * 0.75f),
                                      centre - up * s * 1.0f + side * (k * s * 0.3f)};
        list.Polygon(fin, Darker(Tint));
    }
    list.Line(centre - up * s, centre + up * s * 0.4f, s * 0.8f, Tint, false);
    // The nose starts where the body ends, at 0.4 sizes ahead, and is just as wide there, so the
    // outline has no step.
    const std::array<Vec2, 3> nose{centre + up * s * 1.3f, centre + up * s * 0.4f + side * s * 0.4f,
                                   centre + up * s * 0.4f - side * s * 0.4f};
    list.Polygon(nose, CORE);
}

void ProjectileView::DrawBeam(DrawList& list) const {
    // A glow that breathes around a hot core, a flare where it bites and a glow at the muzzle.
    Node& node = GetNode();
    // The beam is one local unit long along x, so the node's x scale sets its length and its y
    // scale its width.
    const Vec2 from = node.TransformPoint({-0.5f, 0.0f});
    const Vec2 to = node.TransformPoint({0.5f, 0.0f});
    const float width = node.LossyScale().y;
    const float breathe = Flicker(this, 18.0f);
    // Four strokes from wide and faint to narrow and solid build the glow; only the outermost one
    // breathes, between 0.7 and 0.95 of the width.
    list.Line(from, to, width * (0.7f + 0.25f * breathe), Tint.WithAlpha(0.18f), true);
    list.Line(from, to, width * 0.42f, Tint.WithAlpha(0.45f), true);
    list.Line(from, to, width * 0.2f, Tint, true);
    list.Line(from, to, width * 0.08f, CORE, true);
    list.Circle(from, width * 0.32f, Tint.WithAlpha(0.5f));
    // 240 degrees a second is one full turn in 1.5 seconds.
    const float spin = static_cast<float>(Time::RealtimeSinceStartup()) * 240.0f;
    std::array<Vec2, 8> flare{};
    // Points every 45 degrees alternate between a long and a short radius, which makes a star with
    // four spikes.
    for (int i = 0; i < 8; ++i)
        flare[i] =
            to + Mathf::AngleToDirection(spin + 45.0f * static_cast<float>(i)) * (width * (i % 2 == 0 ? 0.7f : 0.22f));
    list.Polygon(flare, Tint.WithAlpha(0.8f));
    list.Circle(to, width * 0.2f, CORE);
}

}  // namespace ringfort
