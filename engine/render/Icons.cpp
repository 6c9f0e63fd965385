/*
 * Draws each icon as a few simple shapes in shades of one colour. Icons::Draw sets up a Pen with
 * the centre, size, colour and rotation, and a switch hands it to the function for that icon.
 * Those functions work in unit coordinates, which the Pen converts before passing each shape to
 * the DrawList. Details are laid over the shapes beneath them, so the order of calls within an
 * icon matters. The natural colours and the names are plain lookups that drawing does not use.
 */
#include "engine/render/Icons.h"

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ringfort {

namespace {

// Draws shapes given in the icon's unit square (-0.5..0.5, y up), optionally rotated.
class Pen {
public:
    Pen(DrawList& list, Vec2 centre, float size, Color colour, float rotation = 0.0f)
        : _list(list), _centre(centre), _size(size), _colour(colour), _rotation(rotation) {}

    // Rotates about the icon's centre first, then scales and moves. With centre (100, 50), size 40
    // and no rotation, (0.5, 0) lands on (120, 50).
    Vec2 At(Vec2 u) const { return _centre + (_rotation == 0.0f ? u : Mathf::Rotate(u, _rotation)) * _size; }
    Color Base() const { return _colour; }
    // The white end of the blend takes the base colour's alpha, so a shade keeps the icon's
    // opacity; Darker does the same with black.
    Color Lighter(float t = 0.35f) const { return Color::Lerp(_colour, Color(1, 1, 1, _colour.a), t); }
    Color Darker(float t = 0.35f) const { return Color::Lerp(_colour, Color(0, 0, 0, _colour.a), t); }

    void Poly(std::initializer_list<Vec2> unit, Color c) { Poly(std::vector<Vec2>(unit), c); }
    void Poly(const std::vector<Vec2>& unit, Color c) {
        std::vector<Vec2> points;
        points.reserve(unit.size());
        for (Vec2 u : unit) points.push_back(At(u));
        _list.Polygon(points, c);
    }
    void Circle(Vec2 u, float r, Color c) { _list.Circle(At(u), r * _size, c); }
    void Ring(Vec2 u, float r, float t, Color c) { _list.Ring(At(u), r * _size, t * _size, c); }
    void Line(Vec2 a, Vec2 b, float t, Color c) { _list.Line(At(a), At(b), t * _size, c, true); }
    void Box(float x0, float y0, float x1, float y1, float radius, Color c) {
        // RoundedRect takes an upright rectangle, so a turned box goes out as a polygon and its
        // corner radius is dropped.
        if (_rotation != 0.0f) return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
        Vec2 lo = At({x0, y0}), hi = At({x1, y1});
        _list.RoundedRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, radius * _size, c);
    }
    void Arc(Vec2 u, float r, float t, float start, float sweep, Color c) {
        // Only the start angle needs the pen's rotation; the sweep is relative to it.
        _list.Arc(At(u), r * _size, t * _size, start + _rotation, sweep, c);
    }

private:
    DrawList& _list;
    Vec2 _centre;
    float _size;
    Color _colour;
    float _rotation;
};

void Crown(Pen& p) {
    p.Poly({{-0.38f, -0.3f}, {0.38f, -0.3f}, {0.42f, 0.2f}, {0.2f, 0.0f}, {0.0f, 0.3f}, {-0.2f, 0.0f}, {-0.42f, 0.2f}},
           p.Base());
    p.Box(-0.38f, -0.38f, 0.38f, -0.26f, 0.03f, p.Darker(0.25f));
    // Each ball is centred 0.06 above its point and has a radius of 0.065, so it just overlaps the
    // crown and leaves no gap.
    for (Vec2 tip : {Vec2{-0.42f, 0.26f}, Vec2{0.0f, 0.36f}, Vec2{0.42f, 0.26f}}) p.Circle(tip, 0.065f, p.Base());
}

void Gem(Pen& p) {
    p.Poly({{-0.3f, 0.32f}, {0.3f, 0.32f}, {0.46f, 0.1f}, {0.0f, -0.44f}, {-0.46f, 0.1f}}, p.Base());
    // Repeats the top four points of the outline as a lighter facet; moving the outline means
    // moving these as well.
    p.Poly({{-0.3f, 0.32f}, {0.3f, 0.32f}, {0.46f, 0.1f}, {-0.46f, 0.1f}}, p.Lighter());
    p.Poly({{-0.14f, 0.1f}, {0.14f, 0.1f}, {0.0f, -0.36f}}, p.Lighter(0.18f));
}

void Cash(Pen& p) {
    p.Circle({0, 0}, 0.46f, p.Base());
    p.Ring({0, 0}, 0.35f, 0.05f, p.Darker(0.25f));
    // A bold S-curve for the currency mark.
    p.Arc({0.0f, 0.09f}, 0.13f, 0.06f, 20.0f, 250.0f, p.Darker(0.35f));
    // The upper arc turned half round the centre: 0.09 becomes -0.09 and the start goes from 20 to
    // 200 degrees.
    p.Arc({0.0f, -0.09f}, 0.13f, 0.06f, 200.0f, 250.0f, p.Darker(0.35f));
    p.Line({0.0f, -0.3f}, {0.0f, 0.3f}, 0.05f, p.Darker(0.35f));
}

void Unit(Pen& p) {
    p.Circle({0.0f, 0.22f}, 0.17f, p.Base());
    // The shoulders reach up to -0.44 + 0.38 = -0.06 and the head ends at 0.22 - 0.17 = 0.05, so a
    // gap of 0.11 parts them.
    p.Arc({0.0f, -0.44f}, 0.38f, 0.0f, 0.0f, 180.0f, p.Base());
}

void Lock(Pen& p) {
    p.Arc({0.0f, 0.1f}, 0.25f, 0.08f, 0.0f, 180.0f, p.Darker(0.15f));
    // Short legs carry the shackle down from the arc's centre height to below the body's top edge
    // at 0.04. The body is drawn afterwards and covers their ends.
    p.Box(-0.25f, 0.0f, -0.17f, 0.12f, 0.0f, p.Darker(0.15f));
    p.Box(0.17f, 0.0f, 0.25f, 0.12f, 0.0f, p.Darker(0.15f));
    p.Box(-0.34f, -0.44f, 0.34f, 0.04f, 0.07f, p.Base());
    p.Circle({0.0f, -0.14f}, 0.07f, p.Darker(0.45f));
    p.Box(-0.03f, -0.3f, 0.03f, -0.14f, 0.0f, p.Darker(0.45f));
}

void Heart(Pen& p) {
    std::vector<Vec2> points;
    // Samples a closed heart curve at 48 points. At t = 0, y is 13 - 5 - 2 - 1 = 5, giving the
    // notch at 5 / 34 + 0.06 = 0.21; at half way it is -17, giving the tip at -0.44. The widest x
    // is 16 / 34 = 0.47, so the shape stays inside the unit square.
    for (int i = 0; i < 48; ++i) {
        float t = 2.0f * Mathf::PI * i / 48.0f;
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({x / 34.0f, y / 34.0f + 0.06f});
    }
    p.Poly(points, p.Base());
    p.Circle({-0.2f, 0.2f}, 0.06f, p.Lighter(0.45f));
}

void Sword(Pen& p) {
    p.Poly({{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.06f, 0.36f}, {0.0f, 0.47f}, {-0.06f, 0.36f}}, p.Base());
    // The right half of the blade again, darker, so the two halves meet in a ridge along x = 0.
    p.Poly({{0.0f, -0.1f}, {0.06f, -0.1f}, {0.06f, 0.36f}, {0.0f, 0.47f}}, p.Darker(0.15f));
    p.Box(-0.2f, -0.17f, 0.2f, -0.1f, 0.0f, p.Darker(0.3f));
    p.Box(-0.035f, -0.36f, 0.035f, -0.17f, 0.0f, p.Darker(0.45f));
    p.Circle({0.0f, -0.4f}, 0.06f, p.Darker(0.3f));
}

void Shield(Pen& p) {
    // Scales one outline about the centre, so the rim and the inner panel keep the same shape.
    auto outline = [](float s) {
        return std::vector<Vec2>{{-0.38f * s, 0.38f * s},  {0.38f * s, 0.38f * s},  {0.38f * s, 0.04f * s},
                                 {0.3f * s, -0.16f * s},   {0.16f * s, -0.33f * s}, {0.0f, -0.45f * s},
                                 {-0.16f * s, -0.33f * s}, {-0.3f * s, -0.16f * s}, {-0.38f * s, 0.04f * s}};
    };
    p.Poly(outline(1.0f), p.Base());
    p.Poly(outline(0.72f), p.Lighter(0.25f));
    // Returns the panel's right half to the base colour. These points are the 0.72 outline worked
    // out by hand (0.38 * 0.72 = 0.27), so they must change along with that factor.
    p.Poly({{0.0f, 0.27f}, {0.27f, 0.27f}, {0.27f, 0.03f}, {0.22f, -0.12f}, {0.11f, -0.24f}, {0.0f, -0.32f}}, p.Base());
}

void Clock(Pen& p) {
    p.Ring({0, 0}, 0.4f, 0.09f, p.Base());
    // The longer hand points up and the shorter one right, showing three o'clock.
    p.Line({0, 0}, {0.0f, 0.26f}, 0.08f, p.Base());
    p.Line({0, 0}, {0.18f, 0.0f}, 0.08f, p.Base());
}

void Gear(Pen& p) {
    p.Ring({0, 0}, 0.28f, 0.18f, p.Base());
    for (int i = 0; i < 8; ++i) {
        float angle = i * 45.0f;
        // n is d turned by a quarter, so each tooth is built across its own direction whatever the
        // angle.
        Vec2 d = Mathf::AngleToDirection(angle), n{-d.y, d.x};
        Vec2 a = d * 0.34f, b = d * 0.48f;
        // Teeth narrow from 0.16 wide at the root to 0.12 at the tip, one every 45 degrees.
        p.Poly({a - n * 0.08f, b - n * 0.06f, b + n * 0.06f, a + n * 0.08f}, p.Base());
    }
}

// Reaching 0.42 right but only 0.28 left puts the triangle's centre of mass at -0.14 / 3, about
// -0.05, so it looks centred.
void Play(Pen& p) { p.Poly({{-0.28f, -0.4f}, {0.42f, 0.0f}, {-0.28f, 0.4f}}, p.Base()); }

void Pause(Pen& p) {
    p.Box(-0.3f, -0.38f, -0.08f, 0.38f, 0.05f, p.Base());
    p.Box(0.08f, -0.38f, 0.3f, 0.38f, 0.05f, p.Base());
}

void Close(Pen& p) {
    p.Line({-0.3f, -0.3f}, {0.3f, 0.3f}, 0.13f, p.Base());
    p.Line({-0.3f, 0.3f}, {0.3f, -0.3f}, 0.13f, p.Base());
}

void Arrow(Pen& p, float direction) {
    // Direction is 1 or -1 and mirrors the x coordinates, so both arrows share one outline.
    // Mirroring also reverses the order in which the points run round it.
    auto x = [direction](float v) { return v * direction; };
    p.Poly({{x(0.44f), 0.0f},
            {x(0.04f), 0.38f},
            {x(0.04f), 0.14f},
            {x(-0.42f), 0.14f},
            {x(-0.42f), -0.14f},
            {x(0.04f), -0.14f},
            {x(0.04f), -0.38f}},
           p.Base());
}

void Star(Pen& p) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on the inner, starting from the top at
        // 90 degrees. The shift down by 0.04 evens out the height: the top point ends at 0.45 and
        // the lowest two at about -0.44.
        float r = i % 2 == 0 ? 0.49f : 0.2f;
        points.push_back(Mathf::AngleToDirection(90.0f + i * 36.0f) * r + Vec2{0.0f, -0.04f});
    }
    p.Poly(points, p.Base());
}

void Check(Pen& p) {
    // Both strokes share the point (-0.1, -0.26), which keeps the corner joined.
    p.Line({-0.36f, 0.02f}, {-0.1f, -0.26f}, 0.14f, p.Base());
    p.Line({-0.1f, -0.26f}, {0.38f, 0.3f}, 0.14f, p.Base());
}

void Plus(Pen& p) {
    const float t = 0.09f, r = 0.4f;
    // One twelve-point outline instead of two crossing bars, so a translucent colour is not
    // blended twice in the middle.
    p.Poly({{-t, r}, {t, r}, {t, t}, {r, t}, {r, -t}, {t, -t}, {t, -r}, {-t, -r}, {-t, -t}, {-r, -t}, {-r, t}, {-t, t}},
           p.Base());
}

void Trophy(Pen& p) {
    // The cup as one outline, so no seam shows between its straight and round parts.
    std::vector<Vec2> cup{{-0.3f, 0.4f}, {0.3f, 0.4f}};
    // Seventeen points from 0 to -180 degrees run from the right side under the cup to the left,
    // carrying on from the top right corner. The lowest is at 0.18 - 0.3 = -0.12.
    for (int i = 0; i <= 16; ++i) cup.push_back(Vec2{0.0f, 0.18f} + Mathf::AngleToDirection(-11.25f * i) * 0.3f);
    p.Poly(cup, p.Base());
    p.Ring({-0.3f, 0.22f}, 0.11f, 0.06f, p.Base());  // handles
    p.Ring({0.3f, 0.22f}, 0.11f, 0.06f, p.Base());
    // The stem's top at -0.1 runs 0.02 into the cup, so no gap shows.
    p.Box(-0.05f, -0.3f, 0.05f, -0.1f, 0.0f, p.Darker(0.2f));
    p.Box(-0.22f, -0.44f, 0.22f, -0.3f, 0.04f, p.Darker(0.2f));
    p.Box(-0.18f, 0.3f, -0.1f, 0.36f, 0.0f, p.Lighter(0.5f));
}

void Lightning(Pen& p) {
    // The two inner corners near the centre make the outline concave and give the bolt its zigzag.
    p.Poly({{0.08f, 0.47f}, {-0.3f, -0.04f}, {-0.02f, -0.04f}, {-0.12f, -0.47f}, {0.3f, 0.08f}, {0.02f, 0.08f}},
           p.Base());
}

void Gift(Pen& p) {
    p.Box(-0.36f, -0.42f, 0.36f, 0.08f, 0.04f, p.Base());
    // The lid overlaps the box by 0.02 and sticks out 0.06 on each side; the ribbon comes after
    // both so that it crosses them.
    p.Box(-0.42f, 0.06f, 0.42f, 0.22f, 0.04f, p.Lighter(0.2f));
    p.Box(-0.06f, -0.42f, 0.06f, 0.22f, 0.0f, p.Darker(0.3f));  // ribbon
    p.Ring({-0.13f, 0.3f}, 0.09f, 0.06f, p.Darker(0.3f));
    p.Ring({0.13f, 0.3f}, 0.09f, 0.06f, p.Darker(0.3f));
}

void Flask(Pen& p) {
    p.Poly({{-0.09f, 0.4f},
            {0.09f, 0.4f},
            {0.09f, 0.08f},
            {0.36f, -0.36f},
            {0.3f, -0.44f},
            {-0.3f, -0.44f},
            {-0.36f, -0.36f},
            {-0.09f, 0.08f}},
           p.Base());
    // The liquid has to stay inside the sloping glass: at y = -0.12 the wall is at 0.09 + 0.27 *
    // 0.2 / 0.44 = 0.213, and the liquid reaches 0.21.
    p.Poly({{-0.21f, -0.12f}, {0.21f, -0.12f}, {0.33f, -0.34f}, {0.28f, -0.4f}, {-0.28f, -0.4f}, {-0.33f, -0.34f}},
           p.Lighter(0.4f));
    p.Box(-0.15f, 0.38f, 0.15f, 0.46f, 0.02f, p.Base());
}

void Wrench(Pen& p) {
    // A handle with an open jaw: a ring with a gap, turned along the diagonal.
    p.Line({-0.3f, -0.3f}, {0.12f, 0.12f}, 0.14f, p.Base());
    // Sweeping 270 degrees from 90 leaves the quarter from 0 to 90 open, so the jaw faces up and
    // right, away from the handle.
    p.Arc({0.2f, 0.2f}, 0.22f, 0.12f, 90.0f, 270.0f, p.Base());
}

void Card(Pen& p) {
    p.Box(-0.3f, -0.44f, 0.3f, 0.44f, 0.07f, p.Base());
    // Inset by 0.08 on all four sides, leaving an even border of the base colour.
    p.Box(-0.22f, -0.36f, 0.22f, 0.36f, 0.04f, p.Darker(0.25f));
    p.Poly({{0.0f, 0.18f}, {0.14f, 0.0f}, {0.0f, -0.18f}, {-0.14f, 0.0f}}, p.Base());
}

void Home(Pen& p) {
    // The doorway is a notch in the outline, between -0.1 and 0.1 up to -0.14, so whatever lies
    // behind the icon shows through it.
    p.Poly({{0.0f, 0.44f},
            {0.46f, 0.04f},
            {0.34f, 0.04f},
            {0.34f, -0.42f},
            {0.1f, -0.42f},
            {0.1f, -0.14f},
            {-0.1f, -0.14f},
            {-0.1f, -0.42f},
            {-0.34f, -0.42f},
            {-0.34f, 0.04f},
            {-0.46f, 0.04f}},
           p.Base());
}

void Info(Pen& p) {
    p.Ring({0, 0}, 0.41f, 0.08f, p.Base());
    p.Circle({0.0f, 0.2f}, 0.06f, p.Base());
    // The stem ends at 0.08 and the dot begins at 0.2 - 0.06 = 0.14, which keeps them apart as a
    // letter i.
    p.Box(-0.05f, -0.24f, 0.05f, 0.08f, 0.02f, p.Base());
}

void Cart(Pen& p) {
    p.Poly({{-0.36f, 0.24f}, {0.42f, 0.24f}, {0.32f, -0.12f}, {-0.26f, -0.12f}}, p.Base());
    p.Line({-0.44f, 0.36f}, {-0.34f, 0.36f}, 0.07f, p.Base());
    // Each stroke starts where the one before ended, so handle, post and rail read as one bent
    // frame.
    p.Line({-0.34f, 0.36f}, {-0.22f, -0.2f}, 0.07f, p.Base());
    p.Line({-0.22f, -0.2f}, {0.32f, -0.2f}, 0.07f, p.Base());
    p.Circle({-0.16f, -0.36f}, 0.07f, p.Base());
    p.Circle({0.26f, -0.36f}, 0.07f, p.Base());
}

void Video(Pen& p) {
    p.Box(-0.44f, -0.26f, 0.16f, 0.26f, 0.07f, p.Base());
    // The lens starts at 0.2, leaving a gap of 0.04 after the body's edge at 0.16.
    p.Poly({{0.2f, 0.0f}, {0.44f, 0.2f}, {0.44f, -0.2f}}, p.Base());
    // Placed around the body's middle, x = -0.14, and not the icon's, because the lens takes up
    // the right side.
    p.Poly({{-0.2f, -0.12f}, {-0.2f, 0.12f}, {0.0f, 0.0f}}, p.Darker(0.4f));
}

void FastForward(Pen& p) {
    p.Poly({{-0.44f, -0.32f}, {0.0f, 0.0f}, {-0.44f, 0.32f}}, p.Base());
    // The second triangle's back edge stands at x = 0, where the first one's tip ends.
    p.Poly({{0.0f, -0.32f}, {0.44f, 0.0f}, {0.0f, 0.32f}}, p.Base());
}

void Chart(Pen& p) {
    // Three rising bars on a base line.
    p.Box(-0.36f, -0.3f, -0.16f, 0.0f, 0.03f, p.Base());
    p.Box(-0.1f, -0.3f, 0.1f, 0.18f, 0.03f, p.Base());
    p.Box(0.16f, -0.3f, 0.36f, 0.38f, 0.03f, p.Base());
    p.Line({-0.44f, -0.38f}, {0.44f, -0.38f}, 0.07f, p.Base());
}

}  // namespace

void Icons::Draw(DrawList& list, IconId icon, Vec2 centre, float size, Color colour) {
    // A zero or negative size, or a fully transparent colour, adds nothing to the list.
    if (size <= 0.0f || colour.a <= 0.0f) return;
    // The sword lies along the diagonal, which has room for a longer blade.
    const bool diagonal = icon == IconId::Sword;
    // At 1.3 times the size the tip lies 0.47 * 1.3 = 0.61 from the centre, but along the diagonal
    // that is only 0.43 on each axis, still within the half side of 0.5.
    Pen pen(list, centre, diagonal ? size * 1.3f : size, colour, diagonal ? -45.0f : 0.0f);
    // Each icon has its own case and there is no default, so compiler switch warnings can point
    // out a new icon that is not handled here.
    switch (icon) {
        case IconId::Crown:
            return Crown(pen);
        case IconId::Gem:
            return Gem(pen);
        case IconId::Cash:
            return Cash(pen);
        case IconId::Unit:
            return Unit(pen);
        case IconId::Lock:
            return Lock(pen);
        case IconId::Heart:
            return Heart(pen);
        case IconId::Sword:
            return Sword(pen);
        case IconId::Shield:
            return Shield(pen);
        case IconId::Clock:
            return Clock(pen);
        case IconId::Gear:
            return Gear(pen);
        case IconId::Play:
            return Play(pen);
        case IconId::Pause:
            return Pause(pen);
        case IconId::Close:
            return Close(pen);
        case IconId::ArrowLeft:
            return Arrow(pen, -1.0f);
        case IconId::ArrowRight:
            return Arrow(pen, 1.0f);
        case IconId::Star:
            return Star(pen);
        case IconId::Check:
            return Check(pen);
        case IconId::Plus:
            return Plus(pen);
        case IconId::Trophy:
            return Trophy(pen);
        case IconId::Lightning:
            return Lightning(pen);
        case IconId::Gift:
            return Gift(pen);
        case IconId::Flask:
            return Flask(pen);
        case IconId::Wrench:
            return Wrench(pen);
        case IconId::Card:
            return Card(pen);
        case IconId::Home:
            return Home(pen);
        case IconId::Info:
            return Info(pen);
        case IconId::Cart:
            return Cart(pen);
        case IconId::Video:
            return Video(pen);
        case IconId::FastForward:
            return FastForward(pen);
        case IconId::Chart:
            return Chart(pen);
        case IconId::Count:
            return;
    }
}

Color Icons::NaturalColour(IconId icon) {
    switch (icon) {
        case IconId::Crown:
            return Color::FromHex(0xFFC53D);
        case IconId::Gem:
            return Color::FromHex(0x38D3F5);
        case IconId::Cash:
            return Color::FromHex(0x5DD36A);
        case IconId::Unit:
            return Color::FromHex(0x5AA9FF);
        case IconId::Heart:
            return Color::FromHex(0xFF4D5E);
        case IconId::Sword:
            return Color::FromHex(0xDCE3EE);
        case IconId::Shield:
            return Color::FromHex(0x4C8DFF);
        case IconId::Star:
            return Color::FromHex(0xFFD23F);
        case IconId::Check:
            return Color::FromHex(0x4CD964);
        case IconId::Trophy:
            return Color::FromHex(0xFFC53D);
        case IconId::Lightning:
            return Color::FromHex(0xFFD23F);
        case IconId::Gift:
            return Color::FromHex(0xE8567A);
        case IconId::Flask:
            return Color::FromHex(0x9B7BFF);
        case IconId::Card:
            return Color::FromHex(0x5AA9FF);
        case IconId::Lock:
        case IconId::Gear:
            return Color::FromHex(0xB8C0CE);
        // Icons not listed above, such as Home or Play, are white.
        default:
            return Color::White();
    }
}

std::string_view Icons::Name(IconId icon) {
    // Indexed by the enum's value, so the names must stay in the order of IconId. The length comes
    // from Count: a surplus name does not compile, while a missing one leaves an empty name at the
    // end.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(IconId::Count)> NAMES = {
        "Crown", "Gem",   "Cash",      "Unit",       "Lock", "Heart", "Sword", "Shield", "Clock",       "Gear",
        "Play",  "Close", "ArrowLeft", "ArrowRight", "Star", "Check", "Pause", "Plus",   "Trophy",      "Lightning",
        "Gift",  "Flask", "Wrench",    "Card",       "Home", "Info",  "Cart",  "Video",  "FastForward", "Chart"};
    auto index = static_cast<std::size_t>(icon);
    // Count and values beyond it fall outside the table and give "?".
    return index < NAMES.size() ? NAMES[index] : std::string_view("?");
}

}  // namespace ringfort
