#include "game/systems/battle/CharacterView.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "game/systems/battle/Character.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ringfort {

namespace {

constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Color MARK{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color BAR_BACK{0.05f, 0.06f, 0.09f, 0.85f};
constexpr Color BAR_FILL{0.45f, 0.92f, 0.45f, 1.0f};
constexpr Color BAR_LOW{0.98f, 0.42f, 0.30f, 1.0f};

// A regular polygon of n corners about centre, the first corner at angle degrees.
template <std::size_t N>
std::array<Vec2, N> RegularPolygon(Vec2 centre, float radius, float angle) {
    std::array<Vec2, N> points{};
    for (std::size_t i = 0; i < N; ++i)
        points[i] = centre + Mathf::AngleToDirection(angle + 360.0f * static_cast<float>(i) / N) * radius;
    return points;
}

}  // namespace

float CharacterView::DrawnRadius() const { return Look == CharacterLook::Base ? Radius : Radius * DRAW_SCALE; }

void CharacterView::Awake() { _character = GetNode().GetComponentInParent<Character>(); }

float CharacterView::HealthFraction() const {
    if (!_character || _character->MaxHealth <= BigNumber(0)) return 1.0f;
    return std::clamp((_character->Health / _character->MaxHealth).ToFloat(), 0.0f, 1.0f);
}

void CharacterView::OnDraw(DrawList& list) {
    const Vec2 centre = GetNode().Position();
    list.SetSortKey(SortOrder);
    list.Circle(centre + Vec2{0.03f, -0.05f} * (DrawnRadius() / 0.15f), DrawnRadius() * 1.05f, SHADOW);
    if (Look == CharacterLook::Base) {
        DrawBase(list, centre);
        return;
    }
    // Enemies face the centre along their up axis; units face their target.
    float facing = GetNode().Rotation() + 90.0f;
    if (_character && _character->TargetCharacter && !_character->TargetCharacter->IsDead)
        facing = Mathf::DirectionToAngle(_character->TargetCharacter->Position() - centre);
    DrawBody(list, centre, facing);
    DrawMark(list, centre, facing);
    if (HealthFraction() < 1.0f) DrawHealthBar(list, centre);
}

void CharacterView::DrawOutlined(DrawList& list, std::span<const Vec2> points, float outline) const {
    std::vector<Vec2> outer(points.begin(), points.end());
    const Vec2 centre = GetNode().Position();
    for (Vec2& p : outer) p = centre + (p - centre) * (1.0f + outline);
    list.Polygon(outer, Outline);
    list.Polygon(points, Tint);
}

void CharacterView::DrawBody(DrawList& list, Vec2 centre, float facing) const {
    const float r = DrawnRadius();
    switch (Look) {
        case CharacterLook::Slinger: {
            auto tri = RegularPolygon<3>(centre, r * 1.15f, facing);
            DrawOutlined(list, tri, 0.22f);
            break;
        }
        case CharacterLook::Runner: {
            auto diamond = RegularPolygon<4>(centre, r * 1.1f, facing);
            DrawOutlined(list, diamond, 0.25f);
            break;
        }
        case CharacterLook::Brute: {
            auto square = RegularPolygon<4>(centre, r * 1.2f, facing + 45.0f);
            DrawOutlined(list, square, 0.16f);
            break;
        }
        case CharacterLook::Warlord: {
            std::array<Vec2, 10> star{};
            for (std::size_t i = 0; i < star.size(); ++i)
                star[i] = centre + Mathf::AngleToDirection(facing + 36.0f * static_cast<float>(i)) *
                                       (i % 2 == 0 ? r * 1.2f : r * 0.78f);
            DrawOutlined(list, star, 0.14f);
            break;
        }
        default:
            list.Circle(centre, r * 1.18f, Outline);
            list.Circle(centre, r, Tint);
            break;
    }
}

void CharacterView::DrawMark(DrawList& list, Vec2 centre, float facing) const {
    const float r = DrawnRadius();
    const Vec2 ahead = Mathf::AngleToDirection(facing);
    switch (Look) {
        case CharacterLook::Ranger:
            list.Line(centre, centre + ahead * r * 1.35f, r * 0.32f, MARK, true);
            break;
        case CharacterLook::Rocketeer: {
            auto tip = RegularPolygon<3>(centre + ahead * r * 0.45f, r * 0.55f, facing);
            list.Polygon(tip, MARK);
            break;
        }
        case CharacterLook::Bomber:
            list.Circle(centre + ahead * r * 0.35f, r * 0.42f, MARK);
            break;
        case CharacterLook::Laser: {
            auto gem = RegularPolygon<4>(centre, r * 0.55f, facing);
            list.Polygon(gem, MARK);
            list.Line(centre, centre + ahead * r * 1.4f, r * 0.16f, MARK, true);
            break;
        }
        case CharacterLook::Grunt:
        case CharacterLook::Brute:
        case CharacterLook::Warlord:
            list.Circle(centre + ahead * r * 0.45f, r * 0.24f, Outline);
            break;
        default:
            break;
    }
}

void CharacterView::DrawHealthBar(DrawList& list, Vec2 centre) const {
    const float width = std::max(DrawnRadius() * 2.2f, 0.26f);
    const float thickness = 0.045f;
    const Vec2 left = centre + Vec2{-width * 0.5f, DrawnRadius() * 1.55f + 0.04f};
    const float fraction = HealthFraction();
    list.Line(left, left + Vec2{width, 0.0f}, thickness + 0.02f, BAR_BACK, true);
    if (fraction > 0.0f)
        list.Line(left, left + Vec2{width * fraction, 0.0f}, thickness, fraction < 0.35f ? BAR_LOW : BAR_FILL, true);
}

void CharacterView::DrawBase(DrawList& list, Vec2 centre) const {
    const float r = DrawnRadius();
    // A ditch, eight towers on the wall, then the wall, the keep and the health ring around it all.
    list.Circle(centre, r * 1.5f, BAR_BACK);
    for (int i = 0; i < 8; ++i) {
        const Vec2 at = centre + Mathf::AngleToDirection(22.5f + 45.0f * static_cast<float>(i)) * r * 0.98f;
        list.Circle(at, r * 0.24f, Outline);
        list.Circle(at, r * 0.17f, Tint);
    }
    list.Circle(centre, r * 0.9f, Outline);
    list.Circle(centre, r * 0.78f, Tint);
    list.Ring(centre, r * 0.48f, r * 0.08f, Outline);
    list.Circle(centre, r * 0.22f, MARK);
    const float fraction = HealthFraction();
    list.Ring(centre, r * 1.42f, 0.07f, BAR_BACK);
    if (fraction > 0.0f)
        list.Arc(centre, r * 1.42f, 0.07f, 90.0f, -360.0f * fraction, fraction < 0.35f ? BAR_LOW : BAR_FILL);
}

}  // namespace ringfort
