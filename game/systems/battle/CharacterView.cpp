/*
 * Draws one character each frame from plain shapes and works out its hit flash and melee slash by
 * watching the character's numbers. Update compares health and attack cooldown with the values of
 * the frame before: a drop in health starts the flash, a rise in cooldown starts the slash, and
 * both then fade with time. OnDraw takes the facing from the target or the node and layers shadow,
 * body, weapon mark, slash and health bar in that order. The base takes its own path, with a ring
 * for its health. Nothing is reported to the view, so Update has to run for the effects to appear.
 */
#include "game/systems/battle/CharacterView.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "game/systems/battle/Character.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ringfort {

namespace {

constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.30f};
constexpr Color MARK{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Color FLASH{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color BAR_BACK{0.05f, 0.06f, 0.09f, 0.85f};
constexpr Color BAR_FILL{0.45f, 0.92f, 0.45f, 1.0f};
constexpr Color BAR_LOW{0.98f, 0.42f, 0.30f, 1.0f};
// Size of the fixed buffer in DrawOutlined, which drops corners beyond it; the largest shape here,
// the Warlord's star, has 10.
constexpr std::size_t MOST_CORNERS = 12;

// A regular polygon of n corners about centre, the first corner at angle degrees.
template <std::size_t N>
std::array<Vec2, N> RegularPolygon(Vec2 centre, float radius, float angle) {
    std::array<Vec2, N> points{};
    for (std::size_t i = 0; i < N; ++i)
        points[i] = centre + Mathf::AngleToDirection(angle + 360.0f * static_cast<float>(i) / N) * radius;
    return points;
}

// A polygon stretched along the facing: fast things look lean and pointed.
template <std::size_t N>
std::array<Vec2, N> Stretched(std::array<Vec2, N> points, Vec2 centre, Vec2 ahead, float along, float across) {
    // The side axis is ahead turned 90 degrees, so ahead must have length 1 for the factors to
    // hold. With 1.45 and 0.7, a corner at r ahead moves to 1.45 r and one at r to the side moves
    // in to 0.7 r.
    const Vec2 side{-ahead.y, ahead.x};
    for (Vec2& p : points) {
        const Vec2 d = p - centre;
        const float a = d.x * ahead.x + d.y * ahead.y, s = d.x * side.x + d.y * side.y;
        p = centre + ahead * (a * along) + side * (s * across);
    }
    return points;
}

// Two dark eyes looking ahead: enemies read as creatures, not tokens (one circle each, as hundreds are drawn).
void Eyes(DrawList& list, Vec2 centre, Vec2 ahead, float r, Color pupil) {
    const Vec2 side{-ahead.y, ahead.x};
    for (float s : {-1.0f, 1.0f}) {
        const Vec2 at = centre + ahead * (r * 0.38f) + side * (s * r * 0.34f);
        list.Circle(at, r * 0.17f, pupil);
    }
}

}  // namespace

float CharacterView::DrawnRadius() const { return Look == CharacterLook::Base ? Radius : Radius * DRAW_SCALE; }

void CharacterView::Awake() { _character = GetNode().GetComponentInParent<Character>(); }

void CharacterView::Update() {
    const float fraction = HealthFraction();
    // The small margin keeps rounding noise from counting as a hit. Healing raises the fraction
    // and so starts no flash. A flash loses DeltaTime / 0.12 per frame, which is about 0.13 at 60
    // frames a second, or some 8 frames in all.
    if (fraction < _lastFraction - 1e-4f)
        _flash = 1.0f;
    else
        _flash = std::max(0.0f, _flash - Time::DeltaTime() / FLASH_SECONDS);
    _lastFraction = fraction;
    // A strike restarts the attack cooldown, which otherwise only runs down.
    const float cooldown = _character ? _character->AttackCooldown() : 0.0f;
    if (cooldown > _lastCooldown + 1e-4f && StrikesInMelee())
        _swing = 1.0f;
    else
        _swing = std::max(0.0f, _swing - Time::DeltaTime() / SWING_SECONDS);
    _lastCooldown = cooldown;
}

// The Slinger is left out because it shoots; its cooldown also jumps at an attack, but no slash
// should show.
bool CharacterView::StrikesInMelee() const {
    switch (Look) {
        case CharacterLook::Grunt:
        case CharacterLook::Runner:
        case CharacterLook::Brute:
        case CharacterLook::Warlord:
            return true;
        default:
            return false;
    }
}

void CharacterView::DrawSwing(DrawList& list, Vec2 centre, float facing) const {
    // A bright arc sweeping across the front, thinning as it fades.
    const float r = DrawnRadius() * 1.7f;
    const float progress = 1.0f - _swing;
    // The arc ends at facing + 60 and opens backwards from there: at the strike it spans +20 to
    // +60 degrees, and by the end of the fade it spans -60 to +60.
    const float sweep = 40.0f + 80.0f * progress;
    list.Arc(centre, r, r * 0.22f * _swing + 0.01f, facing + 60.0f - sweep, sweep, MARK.WithAlpha(0.85f * _swing));
}

float CharacterView::HealthFraction() const {
    // Without a character or a positive maximum the view counts as unhurt, which avoids a division
    // by zero and keeps the health bar hidden.
    if (!_character || _character->MaxHealth <= BigNumber(0)) return 1.0f;
    // The division comes before the conversion, so just the ratio has to fit a float and not the
    // health values themselves.
    return std::clamp((_character->Health / _character->MaxHealth).ToFloat(), 0.0f, 1.0f);
}

// Even at full flash a quarter of the tint remains, so the side stays recognisable.
Color CharacterView::BodyColour() const { return Color::Lerp(Tint, FLASH, _flash * 0.75f); }

void CharacterView::OnDraw(DrawList& list) {
    const Vec2 centre = GetNode().Position();
    list.SetSortKey(SortOrder);
    // The shadow's offset grows with the body: a drawn radius of 0.15 gives the plain (0.03,
    // -0.06), and 0.30 doubles it.
    list.Circle(centre + Vec2{0.03f, -0.06f} * (DrawnRadius() / 0.15f), DrawnRadius() * 1.1f, SHADOW);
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
    if (_swing > 0.0f) DrawSwing(list, centre, facing);
    if (HealthFraction() < 1.0f) DrawHealthBar(list, centre);
}

// Outline is a share of the size, not a width: 0.22 pushes each corner 22 percent further from the
// node's position. The points must therefore be laid out around that position, as DrawBody does.
// The larger shape goes first so the body covers all but its rim.
void CharacterView::DrawOutlined(DrawList& list, std::span<const Vec2> points, float outline) const {
    std::array<Vec2, MOST_CORNERS> outer{};
    const std::size_t count = std::min(points.size(), outer.size());
    const Vec2 centre = GetNode().Position();
    for (std::size_t i = 0; i < count; ++i) outer[i] = centre + (points[i] - centre) * (1.0f + outline);
    list.Polygon(std::span<const Vec2>(outer.data(), count), Outline);
    list.Polygon(points.first(count), BodyColour());
}

void CharacterView::DrawBody(DrawList& list, Vec2 centre, float facing) const {
    const float r = DrawnRadius();
    const Vec2 ahead = Mathf::AngleToDirection(facing);
    switch (Look) {
        case CharacterLook::Slinger: {
            // A wedge pointing at its target, notched at the back.
            const std::array<Vec2, 4> wedge{
                centre + ahead * (r * 1.3f), centre + Mathf::AngleToDirection(facing + 140.0f) * (r * 1.1f),
                centre - ahead * (r * 0.35f), centre + Mathf::AngleToDirection(facing - 140.0f) * (r * 1.1f)};
            DrawOutlined(list, wedge, 0.22f);
            break;
        }
        case CharacterLook::Runner: {
            // Four corners with the first at facing make a diamond with its tip ahead; the
            // Rocketeer's extra 45 degrees turn the same polygon so that a flat side leads.
            auto dart = Stretched(RegularPolygon<4>(centre, r, facing), centre, ahead, 1.45f, 0.7f);
            DrawOutlined(list, dart, 0.25f);
            break;
        }
        case CharacterLook::Brute: {
            auto block = RegularPolygon<8>(centre, r * 1.25f, facing + 22.5f);
            DrawOutlined(list, block, 0.14f);
            break;
        }
        case CharacterLook::Warlord: {
            // Ten corners 36 degrees apart, alternating between 1.2 r and 0.8 r, give five points
            // with the first one straight ahead.
            std::array<Vec2, 10> star{};
            for (std::size_t i = 0; i < star.size(); ++i)
                star[i] = centre + Mathf::AngleToDirection(facing + 36.0f * static_cast<float>(i)) *
                                       (i % 2 == 0 ? r * 1.2f : r * 0.8f);
            DrawOutlined(list, star, 0.12f);
            list.Circle(centre, r * 0.55f, Outline);
            break;
        }
        case CharacterLook::Rocketeer: {
            // A squat square hull with a launcher tube on the side.
            auto hull = RegularPolygon<4>(centre, r * 1.15f, facing + 45.0f);
            DrawOutlined(list, hull, 0.18f);
            break;
        }
        case CharacterLook::Bomber: {
            auto hull = RegularPolygon<6>(centre, r * 1.12f, facing);
            DrawOutlined(list, hull, 0.18f);
            break;
        }
        case CharacterLook::Laser:
            list.Ring(centre, r * 1.32f, r * 0.12f, Tint.WithAlpha(0.55f));
            list.Circle(centre, r * 1.12f, Outline);
            list.Circle(centre, r * 0.95f, BodyColour());
            break;
        default:
            list.Circle(centre, r * 1.18f, Outline);
            list.Circle(centre, r, BodyColour());
            break;
    }
}

void CharacterView::DrawMark(DrawList& list, Vec2 centre, float facing) const {
    const float r = DrawnRadius();
    const Vec2 ahead = Mathf::AngleToDirection(facing);
    const Vec2 side{-ahead.y, ahead.x};
    switch (Look) {
        case CharacterLook::Ranger:
            // The wider dark line goes under the light one and leaves a rim of (0.3 - 0.16) / 2 =
            // 0.07 r on each side.
            list.Line(centre, centre + ahead * r * 1.45f, r * 0.3f, Outline, true);
            list.Line(centre, centre + ahead * r * 1.4f, r * 0.16f, MARK, true);
            list.Circle(centre, r * 0.32f, MARK);
            break;
        case CharacterLook::Rocketeer: {
            const Vec2 tube = centre + side * (r * 0.45f);
            list.Line(tube - ahead * (r * 0.5f), tube + ahead * (r * 1.1f), r * 0.42f, Outline, false);
            list.Line(tube - ahead * (r * 0.45f), tube + ahead * (r * 1.05f), r * 0.26f, MARK, false);
            break;
        }
        case CharacterLook::Bomber:
            list.Circle(centre + ahead * r * 0.3f, r * 0.46f, Outline);
            list.Circle(centre + ahead * r * 0.3f, r * 0.34f, MARK);
            // The fuse starts at 0.6 r, just inside the bomb's edge at 0.3 + 0.34 = 0.64 r, so no
            // gap shows.
            list.Line(centre + ahead * r * 0.6f, centre + ahead * r * 0.95f, r * 0.1f, MARK, true);
            break;
        case CharacterLook::Laser: {
            auto gem = RegularPolygon<4>(centre, r * 0.5f, facing);
            list.Polygon(gem, MARK);
            list.Line(centre, centre + ahead * r * 1.45f, r * 0.14f, MARK, true);
            break;
        }
        case CharacterLook::Grunt:
        case CharacterLook::Brute:
        case CharacterLook::Warlord:
        case CharacterLook::Slinger:
        case CharacterLook::Runner:
            Eyes(list, centre, ahead, Look == CharacterLook::Warlord ? r * 0.8f : r, Outline);
            break;
        default:
            break;
    }
}

void CharacterView::DrawHealthBar(DrawList& list, Vec2 centre) const {
    // The minimum keeps the bar readable on small characters: a drawn radius of 0.1 would give
    // 0.22 and gets 0.26. The bar does not turn with the facing.
    const float width = std::max(DrawnRadius() * 2.2f, 0.26f);
    const float thickness = 0.045f;
    const Vec2 left = centre + Vec2{-width * 0.5f, DrawnRadius() * 1.55f + 0.04f};
    const float fraction = HealthFraction();
    list.Line(left, left + Vec2{width, 0.0f}, thickness + 0.02f, BAR_BACK, true);
    // At zero health the fill is left out and just the back shows. A fraction of exactly 0.35
    // still has the healthy colour.
    if (fraction > 0.0f)
        list.Line(left, left + Vec2{width * fraction, 0.0f}, thickness, fraction < 0.35f ? BAR_LOW : BAR_FILL, true);
}

void CharacterView::DrawBase(DrawList& list, Vec2 centre) const {
    const float r = DrawnRadius();
    const Color body = BodyColour();
    // A ditch, eight towers on the wall, then the wall, the keep and the health ring around it all.
    list.Circle(centre, r * 1.5f, BAR_BACK);
    // Towers reach in to 0.98 - 0.24 = 0.74 r, and the wall drawn next, 0.9 r wide, covers their
    // inner parts, so the order matters.
    for (int i = 0; i < 8; ++i) {
        const Vec2 at = centre + Mathf::AngleToDirection(22.5f + 45.0f * static_cast<float>(i)) * r * 0.98f;
        list.Circle(at, r * 0.24f, Outline);
        list.Circle(at, r * 0.17f, body);
    }
    list.Circle(centre, r * 0.9f, Outline);
    list.Circle(centre, r * 0.78f, body);
    list.Ring(centre, r * 0.48f, r * 0.08f, Outline);
    list.Circle(centre, r * 0.22f, MARK);
    const float fraction = HealthFraction();
    list.Ring(centre, r * 1.42f, 0.07f, BAR_BACK);
    // The arc starts at the top and the negative sweep runs clockwise, so half health covers the
    // right side down to the bottom.
    if (fraction > 0.0f)
        list.Arc(centre, r * 1.42f, 0.07f, 90.0f, -360.0f * fraction, fraction < 0.35f ? BAR_LOW : BAR_FILL);
}

}  // namespace ringfort
