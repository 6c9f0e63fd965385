/*
 * Draws a tier's emblem from flat shapes, with no image files. OnDraw passes the component's
 * fields to the static Draw, which looks the name up in RANKS, stacks the shield's layers and
 * hands over to the helper for that rank. Shapes are given around (0, 0) with y upwards and stay
 * within half a unit each way, and PicturePen places them in the target area. Later shapes cover
 * earlier ones, so the order of calls is part of the picture.
 */
#include "game/screens/menu/TierPictureView.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/widgets/PicturePen.h"

#include <array>
#include <string_view>

namespace ringfort {

namespace {

enum class Rank { Chevrons, Stars, Crown, Laurel, Flame };

// Count is the number of chevrons, stars or crown gems, or of stars inside a laurel; the flame
// does not use it.
struct TierRank {
    std::string_view Sprite;
    Rank Kind;
    int Count;
};

// One rank per tier record: each family counts up to three before the next begins.
constexpr std::array<TierRank, 13> RANKS{{
    {"tier_1", Rank::Chevrons, 1},
    {"tier_2", Rank::Chevrons, 2},
    {"tier_3", Rank::Chevrons, 3},
    {"tier_4", Rank::Stars, 1},
    {"tier_5", Rank::Stars, 2},
    {"tier_6", Rank::Stars, 3},
    {"tier_7", Rank::Crown, 1},
    {"tier_8", Rank::Crown, 2},
    {"tier_9", Rank::Crown, 3},
    {"tier_10", Rank::Laurel, 1},
    {"tier_11", Rank::Laurel, 2},
    {"tier_12", Rank::Laurel, 3},
    {"tier_13", Rank::Flame, 1},
}};

constexpr Color OUTLINE{0.06f, 0.07f, 0.10f, 1.0f};
constexpr Color GOLD{0.98f, 0.78f, 0.25f, 1.0f};
// Multiplied into the tier's colour: a red of 0.8 becomes 0.28. The alpha of 1 makes a locked tier
// darker without making it more transparent.
constexpr Color LOCKED_TINT{0.35f, 0.35f, 0.35f, 1.0f};

// Needs an exact match. The pointer leads into the constant table, so it stays valid; null means
// the name has no rank.
const TierRank* Find(const std::string& sprite) {
    for (const TierRank& rank : RANKS)
        if (rank.Sprite == sprite) return &rank;
    return nullptr;
}

// Scales the outline by s around its own origin, then moves it to at. Draw layers it at 1.06 and
// 0.94, which leaves a rim of 0.40 * 0.12 = 0.048 on each side.
void Shield(PicturePen& pen, float s, Vec2 at, Color colour) {
    auto p = [s, at](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    pen.Polygon({p(-0.40f, 0.42f), p(0.40f, 0.42f), p(0.40f, 0.06f), p(0.33f, -0.14f), p(0.19f, -0.31f),
                 p(0.0f, -0.44f), p(-0.19f, -0.31f), p(-0.33f, -0.14f), p(-0.40f, 0.06f)},
                colour);
}

void Chevrons(PicturePen& pen, int count, Color ink) {
    for (int i = 0; i < count; ++i) {
        // The last term lifts the stack as it grows, keeping it near the middle: one chevron sits
        // at 0.14, three at 0.28, 0.13 and -0.02. The step of 0.15 exceeds the stroke's 0.09, so a
        // gap of 0.06 remains.
        const float y = 0.14f - 0.15f * static_cast<float>(i) + 0.07f * static_cast<float>(count - 1);
        pen.Polygon(
            {{-0.25f, y}, {0.0f, y - 0.16f}, {0.25f, y}, {0.25f, y + 0.09f}, {0.0f, y - 0.07f}, {-0.25f, y + 0.09f}},
            ink);
    }
}

void Stars(PicturePen& pen, int count, float y, float radius, Color ink) {
    const float gap = radius * 2.1f;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * gap;
        const float lift = count == 3 && i == 1 ? radius * 0.5f : 0.0f;
        pen.Star({x, y + lift}, 5, radius, radius * 0.45f, 90.0f, ink);
    }
}

void Crown(PicturePen& pen, int gems, Color ink, Color gem) {
    pen.Polygon({{-0.26f, -0.12f},
                 {0.26f, -0.12f},
                 {0.29f, 0.2f},
                 {0.13f, 0.06f},
                 {0.0f, 0.26f},
                 {-0.13f, 0.06f},
                 {-0.29f, 0.2f}},
                ink);
    // The base reaches up to -0.1, past the crown's lower edge at -0.12, so no seam shows between
    // them.
    pen.Box({-0.26f, -0.2f}, {0.26f, -0.1f}, 0.02f, ink);
    for (Vec2 tip : {Vec2{-0.29f, 0.23f}, Vec2{0.0f, 0.29f}, Vec2{0.29f, 0.23f}}) pen.Circle(tip, 0.04f, ink);
    // Gems come last and in their own colour, since they lie on the crown's body and would vanish
    // in its ink.
    for (int i = 0; i < gems; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(gems - 1)) * 0.14f;
        pen.Star({x, -0.02f}, 4, 0.05f, 0.0f, 90.0f, gem);
    }
}

void Laurel(PicturePen& pen, int stars, Color ink) {
    for (float side : {-1.0f, 1.0f}) {
        pen.Arc({0.0f, 0.0f}, 0.27f, 0.035f, side < 0 ? 200.0f : -20.0f, side < 0 ? 110.0f : -110.0f, ink);
        for (int i = 0; i < 4; ++i) {
            // The right branch mirrors the left, angle a becoming 180 - a: leaves sit at 205, 233,
            // 261 and 289 degrees on the left, and at -25, -53, -81 and -109 on the right.
            const float a = (side < 0 ? 205.0f : -25.0f) + side * -28.0f * static_cast<float>(i);
            const Vec2 at = Mathf::AngleToDirection(a) * 0.27f;
            const Vec2 out = Mathf::AngleToDirection(a + side * -60.0f) * 0.08f;
            // A kite from the stem along out, with its two side corners at half length, pushed out
            // by 0.3 of that length.
            pen.Polygon({at, at + out * 0.5f + Vec2{-out.y, out.x} * 0.3f, at + out,
                         at + out * 0.5f - Vec2{-out.y, out.x} * 0.3f},
                        ink);
        }
    }
    // Several stars must be smaller to stay inside the wreath's 0.27: three at 0.075 reach 0.158 +
    // 0.075 = 0.233, while at 0.12 they would reach 0.372.
    Stars(pen, stars, 0.02f, stars == 1 ? 0.12f : 0.075f, ink);
}

void Flame(PicturePen& pen, Color ink, Color core) {
    pen.Polygon({{0.0f, 0.3f},
                 {0.1f, 0.12f},
                 {0.2f, 0.18f},
                 {0.2f, -0.02f},
                 {0.12f, -0.18f},
                 {0.0f, -0.24f},
                 {-0.12f, -0.18f},
                 {-0.2f, -0.02f},
                 {-0.17f, 0.14f},
                 {-0.08f, 0.06f}},
                ink);
    pen.Polygon({{0.0f, 0.08f}, {0.08f, -0.04f}, {0.06f, -0.15f}, {0.0f, -0.19f}, {-0.06f, -0.15f}, {-0.08f, -0.04f}},
                core);
}

}  // namespace

bool TierPictureView::Knows(const std::string& sprite) { return Find(sprite) != nullptr; }

void TierPictureView::Draw(DrawList& list, const std::string& sprite, Rect area, Color colour) {
    PicturePen pen(list, area);
    const TierRank* rank = Find(sprite);
    // Picks the gold rim for the two highest families, tier_10 to tier_13.
    const bool gilded = rank && (rank->Kind == Rank::Laurel || rank->Kind == Rank::Flame);
    // Ink that reads on the tier's colour: white or near black, whichever stands out more.
    const Color ink =
        Color::Contrast(Color::White(), colour) >= Color::Contrast(OUTLINE, colour) ? Color::White() : OUTLINE;
    Shield(pen, 1.06f, {0.015f, -0.03f}, Color{0.0f, 0.0f, 0.0f, 0.35f * colour.a});
    Shield(pen, 1.06f, {}, gilded ? GOLD.WithAlpha(colour.a) : OUTLINE.WithAlpha(colour.a));
    Shield(pen, 0.94f, {}, colour);
    // The lit left half of the face, then a band across the top.
    pen.Polygon({{-0.37f, 0.39f}, {0.0f, 0.39f}, {0.0f, -0.41f}, {-0.18f, -0.29f}, {-0.31f, -0.13f}, {-0.37f, 0.05f}},
                Color::Lerp(colour, Color::White(), 0.18f));
    // Drawn after the lit half so that the band has one even shade across both halves.
    pen.Box({-0.37f, 0.31f}, {0.37f, 0.39f}, 0.0f, Color::Lerp(colour, OUTLINE, 0.35f));
    if (!rank) return;
    const Color shownInk = ink.WithAlpha(colour.a);
    switch (rank->Kind) {
        case Rank::Chevrons:
            Chevrons(pen, rank->Count, shownInk);
            break;
        case Rank::Stars:
            // A lone star can be large. Three at 0.17 would reach 0.527 from the middle, beyond
            // the shield; at 0.1 they reach 0.31.
            Stars(pen, rank->Count, 0.0f, rank->Count == 1 ? 0.17f : 0.1f, shownInk);
            break;
        case Rank::Crown:
            Crown(pen, rank->Count, shownInk, Color::Lerp(colour, OUTLINE, 0.3f));
            break;
        case Rank::Laurel:
            Laurel(pen, rank->Count, shownInk);
            break;
        case Rank::Flame:
            // The flame has fixed colours and skips the contrast ink.
            Flame(pen, GOLD.WithAlpha(colour.a), Color::White().WithAlpha(colour.a));
            break;
    }
}

void TierPictureView::OnDraw(DrawList& list) {
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect) return;
    // The dimmed colour goes in as the tier's colour, so Draw also picks the ink that reads best
    // on the darker face.
    Draw(list, Sprite, rect->CanvasRect(), Locked ? Colour * LOCKED_TINT : Colour);
}

}  // namespace ringfort
