/*
 * Draws card pictures from plain shapes, choosing the drawing by sprite name. Draw wraps the
 * target list and area in a pen, derives a small set of inks from one colour, and runs the
 * function that the PICTURES table gives for the name, or Blank when there is none. Card functions
 * use fixed coordinates around a centre at 0, 0, with y pointing up and the shapes staying within
 * about half a unit of it. Shared motifs such as the fort or the heart take a position and a
 * scale. Later shapes cover earlier ones, so the order of calls is part of each picture.
 */
#include "game/screens/cards/CardPicture.h"

#include "engine/math/Mathf.h"
#include "game/screens/widgets/PicturePen.h"

#include <array>
#include <string_view>

namespace ringfort {

namespace {

// The picture's colours: its rarity colour with a lighter and a darker shade, and fixed warm
// accents (gold, fire, blood) softened towards it so a dimmed card dims them too.
struct Inks {
    Color Main, Light, Dark, Gold, Fire, Red;

    // White and black are given the colour's own alpha, so blending changes the shade but not the
    // opacity. A channel of 0.2 becomes 0.64 in Light and 0.09 in Dark.
    explicit Inks(Color c)
        : Main(c),
          Light(Color::Lerp(c, Color(1, 1, 1, c.a), 0.55f)),
          Dark(Color::Lerp(c, Color(0, 0, 0, c.a), 0.55f)),
          Gold(Soft(Color::FromHex(0xFACC15), c)),
          Fire(Soft(Color::FromHex(0xFB923C), c)),
          Red(Soft(Color::FromHex(0xF87171), c)) {}

    // Alpha is set after the blend because Lerp mixes it too: an accent alpha of 1 and a card
    // alpha of 0.5 would otherwise end at 0.85.
    static Color Soft(Color accent, Color c) { return Color::Lerp(accent, c, 0.3f).WithAlpha(c.a); }
};

using Drawer = void (*)(PicturePen&, const Inks&);

void Sword(PicturePen& p, const Inks& k, Vec2 from, Vec2 to, float width) {
    const Vec2 along = (to - from) * 0.22f;
    const Vec2 side{-along.y, along.x};
    p.Line(from, to, width, k.Light);
    p.Line(from + along + side * 0.9f, from + along - side * 0.9f, width * 0.8f, k.Gold);
    p.Circle(from, width * 0.7f, k.Gold);
}

// Two circles form the lobes and a triangle the point. At scale 1 the lobes reach 0.22 to each
// side, and the triangle's upper corners lie close to that edge so the outline reads as one shape.
void Heart(PicturePen& p, Color c, Vec2 at, float s) {
    p.Circle({at.x - 0.1f * s, at.y + 0.06f * s}, 0.12f * s, c);
    p.Circle({at.x + 0.1f * s, at.y + 0.06f * s}, 0.12f * s, c);
    p.Polygon({{at.x - 0.215f * s, at.y + 0.02f * s}, {at.x + 0.215f * s, at.y + 0.02f * s}, {at.x, at.y - 0.22f * s}},
              c);
}

// Painted from the largest disc inwards: the face covers 80 percent of the radius and leaves the
// darker disc visible as a rim, 0.04 wide for a radius of 0.2.
void Coin(PicturePen& p, const Inks& k, Vec2 at, float r) {
    p.Circle(at, r, Color::Lerp(k.Gold, Color(0, 0, 0, k.Gold.a), 0.3f));
    p.Circle(at, r * 0.8f, k.Gold);
    p.Ring(at, r * 0.55f, r * 0.12f, Color::Lerp(k.Gold, Color(1, 1, 1, k.Gold.a), 0.5f));
}

// The lambda maps coordinates around 0, 0 to the given place and scale, as it does in Bolt and
// Flame. Each ball sits 0.04 above its spike, so the two sets of points must be moved together.
void CrownShape(PicturePen& p, Color c, Vec2 at, float s) {
    auto q = [at, s](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    p.Polygon({q(-0.3f, -0.15f), q(0.3f, -0.15f), q(0.34f, 0.2f), q(0.15f, 0.04f), q(0.0f, 0.26f), q(-0.15f, 0.04f),
               q(-0.34f, 0.2f)},
              c);
    for (Vec2 tip : {q(-0.34f, 0.24f), q(0.0f, 0.3f), q(0.34f, 0.24f)}) p.Circle(tip, 0.045f * s, c);
}

void Bolt(PicturePen& p, Color c, Vec2 at, float s) {
    auto q = [at, s](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    p.Polygon(
        {q(0.06f, 0.36f), q(-0.2f, -0.02f), q(-0.02f, -0.02f), q(-0.08f, -0.36f), q(0.2f, 0.06f), q(0.02f, 0.06f)}, c);
}

// The inner flame spans -0.21 to 0.1 within the outer one's -0.26 to 0.36, so it has to be painted
// second to be seen.
void Flame(PicturePen& p, Color outer, Color inner, Vec2 at, float s) {
    auto q = [at, s](float x, float y) { return Vec2{at.x + x * s, at.y + y * s}; };
    p.Polygon({q(0.0f, 0.36f), q(0.1f, 0.16f), q(0.2f, 0.2f), q(0.21f, -0.02f), q(0.13f, -0.2f), q(0.0f, -0.26f),
               q(-0.13f, -0.2f), q(-0.21f, -0.02f), q(-0.17f, 0.16f), q(-0.08f, 0.08f)},
              outer);
    p.Polygon(
        {q(0.0f, 0.1f), q(0.09f, -0.04f), q(0.07f, -0.16f), q(0.0f, -0.21f), q(-0.07f, -0.16f), q(-0.09f, -0.04f)},
        inner);
}

void Fort(PicturePen& p, const Inks& k, Vec2 at, float s) {
    p.Box({at.x - 0.2f * s, at.y - 0.16f * s}, {at.x + 0.2f * s, at.y + 0.1f * s}, 0.0f, k.Main);
    for (int i = 0; i < 3; ++i) {
        // The battlements start at -0.2, -0.05 and 0.1. Each is 0.1 wide, which leaves gaps of
        // 0.05 and ends the last one flush with the wall at 0.2.
        const float x = at.x + (-0.2f + 0.15f * static_cast<float>(i)) * s;
        p.Box({x, at.y + 0.1f * s}, {x + 0.1f * s, at.y + 0.18f * s}, 0.0f, k.Main);
    }
    p.Box({at.x - 0.05f * s, at.y - 0.16f * s}, {at.x + 0.05f * s, at.y - 0.02f * s}, 0.05f * s, k.Dark);
}

void Power(PicturePen& p, const Inks& k) {
    // Eight points are 45 degrees apart, so 22.5 turns the star by half a step.
    p.Star({0.0f, 0.0f}, 8, 0.36f, 0.2f, 22.5f, k.Dark);
    Sword(p, k, {-0.26f, -0.26f}, {0.3f, 0.3f}, 0.07f);
}

void AttackSpeed(PicturePen& p, const Inks& k) {
    for (float x : {-0.2f, 0.08f})
        p.Polygon(
            {{x, 0.26f}, {x + 0.24f, 0.0f}, {x, -0.26f}, {x - 0.08f, -0.18f}, {x + 0.1f, 0.0f}, {x - 0.08f, 0.18f}},
            k.Light);
    for (float y : {-0.12f, 0.0f, 0.12f}) p.Line({-0.42f, y}, {-0.3f, y}, 0.035f, k.Main);
}

void BaseHealth(PicturePen& p, const Inks& k) {
    for (int row = 0; row < 4; ++row) {
        const float y = -0.3f + 0.15f * static_cast<float>(row);
        // Odd rows shift by half a brick's width to give a brick bond. Bricks of 0.2 by 0.13 on
        // steps of 0.22 and 0.15 leave a joint of 0.02 both ways.
        const float shift = row % 2 == 0 ? 0.0f : 0.1f;
        for (int col = 0; col < 3; ++col) {
            const float x = -0.34f + shift + 0.22f * static_cast<float>(col);
            p.Box({x, y}, {x + 0.2f, y + 0.13f}, 0.02f, row == 3 ? k.Light : k.Main);
        }
    }
    Heart(p, k.Red, {0.24f, 0.26f}, 0.55f);
}

void BaseHealthRegen(PicturePen& p, const Inks& k) {
    Heart(p, k.Red, {-0.04f, 0.02f}, 1.3f);
    // Both bars are centred on 0.2, 0.28 and have the same size with the sides swapped, which
    // makes an even plus sign.
    p.Box({0.16f, 0.14f}, {0.24f, 0.42f}, 0.02f, k.Light);
    p.Box({0.06f, 0.24f}, {0.34f, 0.32f}, 0.02f, k.Light);
}

void Range(PicturePen& p, const Inks& k) {
    p.Polygon({{-0.42f, 0.0f},
               {-0.22f, 0.16f},
               {0.0f, 0.22f},
               {0.22f, 0.16f},
               {0.42f, 0.0f},
               {0.22f, -0.16f},
               {0.0f, -0.22f},
               {-0.22f, -0.16f}},
              k.Light);
    p.Circle({0.0f, 0.0f}, 0.16f, k.Main);
    p.Circle({0.0f, 0.0f}, 0.08f, k.Dark);
    // White is not one of the inks, so it borrows the alpha of Main to fade along with the rest of
    // the picture.
    p.Circle({0.05f, 0.05f}, 0.03f, Color(1, 1, 1, k.Main.a));
}

void Cash(PicturePen& p, const Inks& k) {
    Coin(p, k, {-0.16f, -0.14f}, 0.2f);
    Coin(p, k, {0.16f, -0.1f}, 0.2f);
    Coin(p, k, {0.0f, 0.16f}, 0.22f);
}

void Crowns(PicturePen& p, const Inks& k) {
    CrownShape(p, k.Gold, {0.0f, -0.02f}, 1.15f);
    p.Star({0.28f, 0.32f}, 4, 0.09f, 0.03f, 90.0f, k.Light);
    p.Star({-0.3f, 0.3f}, 4, 0.06f, 0.02f, 90.0f, k.Light);
}

void CriticalChance(PicturePen& p, const Inks& k) {
    p.Ring({0.0f, 0.0f}, 0.3f, 0.05f, k.Light);
    p.Ring({0.0f, 0.0f}, 0.16f, 0.04f, k.Main);
    // Each stroke starts outside the inner ring and crosses the outer one at 0.3, leaving the
    // middle clear for the dot.
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) p.Line(d * 0.2f, d * 0.42f, 0.045f, k.Light);
    p.Circle({0.0f, 0.0f}, 0.05f, k.Red);
}

void ExtraDefense(PicturePen& p, const Inks& k) {
    p.Polygon({{-0.3f, 0.34f},
               {0.3f, 0.34f},
               {0.3f, 0.02f},
               {0.16f, -0.22f},
               {0.0f, -0.36f},
               {-0.16f, -0.22f},
               {-0.3f, 0.02f}},
              k.Main);
    // Repaints the left half of the shield in the lighter shade. It reuses the outline's left-hand
    // points, so a change to one polygon has to be made in the other.
    p.Polygon({{-0.3f, 0.34f}, {0.0f, 0.34f}, {0.0f, -0.36f}, {-0.16f, -0.22f}, {-0.3f, 0.02f}}, k.Light);
    Fort(p, k, {0.0f, 0.02f}, 0.75f);
}

void Shield(PicturePen& p, const Inks& k) {
    // The faint pass lies under the stroke of the same arc, and the fort is drawn after both so
    // the dome does not tint it.
    p.Arc({0.0f, -0.2f}, 0.4f, 0.0f, 0.0f, 180.0f, k.Light.WithAlpha(k.Light.a * 0.35f));
    p.Arc({0.0f, -0.2f}, 0.4f, 0.05f, 0.0f, 180.0f, k.Light);
    Fort(p, k, {0.0f, -0.08f}, 1.0f);
    // The fort's base is at -0.08 - 0.16 = -0.24, which is the upper edge of this 0.04 wide line,
    // so the fort stands on it.
    p.Line({-0.44f, -0.26f}, {0.44f, -0.26f}, 0.04f, k.Dark);
}

void ProjectileLifetime(PicturePen& p, const Inks& k) {
    // The dots climb diagonally from -0.4, -0.3 to -0.1, 0 and lead into the tail of the arrow.
    for (int i = 0; i < 4; ++i)
        p.Circle({-0.4f + 0.1f * static_cast<float>(i), -0.3f + 0.1f * static_cast<float>(i)}, 0.025f, k.Main);
    p.Line({-0.04f, 0.04f}, {0.3f, 0.3f}, 0.06f, k.Light);
    p.Polygon({{0.38f, 0.38f}, {0.16f, 0.32f}, {0.32f, 0.16f}}, k.Light);
    p.Polygon({{-0.04f, 0.04f}, {-0.14f, 0.08f}, {-0.08f, -0.02f}}, k.Main);
    p.Ring({0.22f, -0.2f}, 0.14f, 0.035f, k.Main);
    p.Line({0.22f, -0.2f}, {0.22f, -0.12f}, 0.03f, k.Main);
    p.Line({0.22f, -0.2f}, {0.28f, -0.2f}, 0.03f, k.Main);
}

void FreeUpgrades(PicturePen& p, const Inks& k) {
    p.Box({-0.28f, -0.34f}, {0.28f, 0.06f}, 0.03f, k.Main);
    p.Box({-0.32f, 0.04f}, {0.32f, 0.16f}, 0.03f, k.Light);
    // The ribbon spans the box and the lid, so it comes after both.
    p.Box({-0.05f, -0.34f}, {0.05f, 0.16f}, 0.0f, k.Gold);
    p.Circle({-0.1f, 0.22f}, 0.08f, k.Gold);
    p.Circle({0.1f, 0.22f}, 0.08f, k.Gold);
    p.Polygon({{0.0f, 0.44f}, {0.06f, 0.34f}, {0.0f, 0.36f}, {-0.06f, 0.34f}}, k.Light);
    p.Polygon({{0.3f, 0.4f}, {0.36f, 0.3f}, {0.3f, 0.32f}, {0.24f, 0.3f}}, k.Light);
}

void CriticalCrown(PicturePen& p, const Inks& k) {
    CrownShape(p, k.Gold, {-0.06f, -0.08f}, 0.95f);
    Bolt(p, k.Light, {0.24f, 0.18f}, 0.65f);
}

void Accelerator(PicturePen& p, const Inks& k) {
    p.Polygon({{0.38f, 0.0f}, {0.22f, 0.1f}, {-0.12f, 0.1f}, {-0.12f, -0.1f}, {0.22f, -0.1f}}, k.Light);
    p.Box({-0.2f, -0.12f}, {-0.12f, 0.12f}, 0.02f, k.Main);
    for (int i = 0; i < 3; ++i) {
        const float y = -0.18f + 0.18f * static_cast<float>(i);
        // The middle streak ends at -0.26 and the outer two at -0.32.
        p.Line({-0.44f, y}, {-0.26f + (i == 1 ? 0.0f : -0.06f), y}, 0.04f, k.Fire);
    }
}

void StunChance(PicturePen& p, const Inks& k) {
    p.Circle({0.0f, -0.1f}, 0.22f, k.Main);
    p.Circle({-0.07f, -0.06f}, 0.035f, k.Dark);
    p.Circle({0.07f, -0.06f}, 0.035f, k.Dark);
    p.Arc({0.0f, 0.2f}, 0.3f, 0.03f, 10.0f, 160.0f, k.Light.WithAlpha(k.Light.a * 0.6f));
    for (Vec2 at : {Vec2{-0.26f, 0.26f}, Vec2{0.0f, 0.38f}, Vec2{0.26f, 0.26f}})
        p.Star(at, 5, 0.08f, 0.035f, 90.0f, k.Gold);
}

void Resurrection(PicturePen& p, const Inks& k) {
    Flame(p, k.Fire, k.Gold, {0.0f, 0.02f}, 1.2f);
    Heart(p, k.Light, {0.0f, -0.08f}, 0.55f);
    p.Polygon({{0.0f, 0.46f}, {0.1f, 0.34f}, {-0.1f, 0.34f}}, k.Light);
}

void DeathRay(PicturePen& p, const Inks& k) {
    Fort(p, k, {-0.24f, -0.24f}, 0.7f);
    // Three strokes on one path, from widest to narrowest, give a glow, a beam and a white core;
    // in another order the wide ones would cover the core.
    p.Line({-0.2f, -0.08f}, {0.4f, 0.36f}, 0.16f, k.Red.WithAlpha(k.Red.a * 0.35f));
    p.Line({-0.2f, -0.08f}, {0.4f, 0.36f}, 0.07f, k.Red);
    p.Line({-0.2f, -0.08f}, {0.4f, 0.36f}, 0.025f, Color(1, 1, 1, k.Main.a));
    p.Star({0.38f, 0.34f}, 6, 0.1f, 0.04f, 0.0f, k.Light);
}

void SuperUnit(PicturePen& p, const Inks& k) {
    p.Circle({0.0f, 0.04f}, 0.13f, k.Light);
    p.Polygon({{-0.26f, -0.36f}, {0.26f, -0.36f}, {0.2f, -0.14f}, {0.0f, -0.08f}, {-0.2f, -0.14f}}, k.Light);
    CrownShape(p, k.Gold, {0.0f, 0.28f}, 0.55f);
    p.Ring({0.0f, -0.04f}, 0.42f, 0.03f, k.Main);
}

void Inferno(PicturePen& p, const Inks& k) {
    Flame(p, k.Fire, k.Gold, {-0.2f, -0.06f}, 0.8f);
    Flame(p, k.Fire, k.Gold, {0.2f, -0.06f}, 0.8f);
    // The larger red flame comes last so that it stands in front of the two at the sides.
    Flame(p, k.Red, k.Gold, {0.0f, 0.04f}, 1.1f);
    p.Box({-0.4f, -0.36f}, {0.4f, -0.28f}, 0.03f, k.Dark);
}

void HeroMode(PicturePen& p, const Inks& k) {
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, starting at 15, fall at 15, 45 and so on up to 345. They
        // begin at 0.3, the star's outer radius, so they do not run under it.
        const Vec2 d = Mathf::AngleToDirection(15.0f + 30.0f * static_cast<float>(i));
        p.Line(d * 0.3f, d * 0.44f, 0.035f, k.Main);
    }
    p.Star({0.0f, 0.0f}, 5, 0.3f, 0.13f, 90.0f, k.Gold);
    p.Circle({0.0f, 0.0f}, 0.07f, k.Light);
}

// Stands in for a sprite name the table does not hold, so Draw still puts a picture in the area.
void Blank(PicturePen& p, const Inks& k) {
    p.Box({-0.22f, -0.32f}, {0.22f, 0.32f}, 0.05f, k.Main);
    p.Star({0.0f, 0.0f}, 4, 0.12f, 0.0f, 90.0f, k.Dark);
}

// The view does not own its text, so an entry must refer to text that outlives the table, as
// string literals do.
struct Entry {
    std::string_view Sprite;
    Drawer Draw;
};

// The count is written out: a longer list does not compile, and a count set too high leaves
// entries with a null Draw.
constexpr std::array<Entry, 20> PICTURES{{
    {"card_Power", Power},
    {"card_AttackSpeed", AttackSpeed},
    {"card_BaseHealth", BaseHealth},
    {"card_BaseHealthRegen", BaseHealthRegen},
    {"card_Range", Range},
    {"card_Cash", Cash},
    {"card_Crowns", Crowns},
    {"card_CriticalChance", CriticalChance},
    {"card_ExtraDefense", ExtraDefense},
    {"card_Shield", Shield},
    {"card_ProjectileLifetime", ProjectileLifetime},
    {"card_FreeUpgrades", FreeUpgrades},
    {"card_CriticalCrown", CriticalCrown},
    {"card_Accelerator", Accelerator},
    {"card_StunChance", StunChance},
    {"card_Resurrection", Resurrection},
    {"card_DeathRay", DeathRay},
    {"card_SuperUnit", SuperUnit},
    {"card_Inferno", Inferno},
    {"card_HeroMode", HeroMode},
}};

// Compares the whole name, case included, and returns null when nothing matches; Knows and Draw
// both depend on that null.
Drawer Find(const std::string& sprite) {
    for (const Entry& entry : PICTURES)
        if (entry.Sprite == sprite) return entry.Draw;
    return nullptr;
}

}  // namespace

bool CardPicture::Knows(const std::string& sprite) { return Find(sprite) != nullptr; }

// The caller chooses the colour, and its alpha carries through to the inks, so passing a fainter
// colour fades the whole picture.
void CardPicture::Draw(DrawList& list, const std::string& sprite, Rect area, Color colour) {
    PicturePen pen(list, area);
    const Drawer draw = Find(sprite);
    (draw ? draw : Blank)(pen, Inks(colour));
}

Color CardPicture::RarityColour(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Rare:
            return Color::FromHex(0x4FC3F7);
        case CardRarity::Epic:
            return Color::FromHex(0xC084FC);
        // Shares the default branch, so a value outside the named rarities gets the Common colour.
        case CardRarity::Common:
        default:
            return Color::FromHex(0xE2E8F0);
    }
}

}  // namespace ringfort
