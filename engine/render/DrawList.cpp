/*
 * Records a frame's shapes as commands in window pixels. BeginWorld or BeginScreen sets the scale
 * and offset that later shapes are mapped through, and picks the list that Add appends to. Add
 * also stamps the current sort key, clip and alpha on the command, so these must be set before the
 * shape is added. Polygon points and clip rectangles live in shared arrays that commands refer to
 * by index, which is why they are emptied together with the commands.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Icons.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

// The background colour is not reset; it holds until the next SetBackground.
void DrawList::Clear() {
    _world.clear();
    _screen.clear();
    _points.clear();
    _clips.clear();
    _clipStack.clear();
    _alpha.clear();
    _worldSorted = true;
    _inWorld = true;
    _sortKey = 0;
    _scale = 1.0f;
    _offset = {};
}

void DrawList::BeginWorld(Vec2 cameraPosition, float orthographicSize, int viewportWidth, int viewportHeight) {
    _inWorld = true;
    _scale = viewportHeight / (2.0f * std::max(orthographicSize, 1e-4f));
    // Chosen so that the camera position lands in the middle of the viewport. For 1920 by 1080,
    // size 5 and a camera at (2, 1), the scale is 108 and the offset (744, 648), so the camera's
    // own point maps to (960, 540).
    _offset = {viewportWidth * 0.5f - cameraPosition.x * _scale, viewportHeight * 0.5f + cameraPosition.y * _scale};
    _sortKey = 0;
}

void DrawList::BeginScreen(float scale, float canvasHeight, Vec2 offset) {
    _inWorld = false;
    _scale = scale;
    // The canvas origin is at the bottom: with height 100 and scale 2, y = 100 maps to offset.y
    // and y = 0 to 200 pixels below it.
    _offset = {offset.x, offset.y + canvasHeight * scale};
    _sortKey = 0;
}

// The stack holds products, so popping restores the outer value directly: pushing 0.5 twice gives
// 0.25, and one pop gives 0.5 again.
void DrawList::PushAlpha(float alpha) { _alpha.push_back(CurrentAlpha() * std::clamp(alpha, 0.0f, 1.0f)); }

void DrawList::PopAlpha() {
    if (!_alpha.empty()) _alpha.pop_back();
}

void DrawList::PushClip(Rect rect) {
    Rect px = RectToPixels(rect);
    // Rounded outwards so partly covered pixels stay inside: an extent from 10.4 to 20.2 becomes
    // 10 to 21.
    int x0 = static_cast<int>(std::floor(px.x)), y0 = static_cast<int>(std::floor(px.y));
    int x1 = static_cast<int>(std::ceil(px.x + px.width)), y1 = static_cast<int>(std::ceil(px.y + px.height));
    if (!_clipStack.empty()) {
        const ClipRect& outer = _clips[_clipStack.back()];
        x0 = std::max(x0, outer.X);
        y0 = std::max(y0, outer.Y);
        x1 = std::min(x1, outer.X + outer.W);
        y1 = std::min(y1, outer.Y + outer.H);
    }
    // Clips that do not overlap end up with size zero, not a negative one. PopClip leaves this
    // entry in place because commands already added still hold its index.
    _clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
}

void DrawList::PopClip() {
    if (!_clipStack.empty()) _clipStack.pop_back();
}

// The returned reference is valid only until the next command is added to the same list, as the
// vector may reallocate.
DrawCommand& DrawList::Add(DrawKind kind, Color colour) {
    std::vector<DrawCommand>& target = _inWorld ? _world : _screen;
    // Comparing with the last command is enough to notice disorder: keys 0, 5, 3 clear the flag at
    // 3, while 0, 3, 5 need no sort.
    if (_inWorld && !_world.empty() && _world.back().SortKey > _sortKey) _worldSorted = false;
    DrawCommand& c = target.emplace_back();
    c.Kind = kind;
    c.SortKey = _sortKey;
    c.Clip = _clipStack.empty() ? -1 : _clipStack.back();
    c.Colour = colour;
    c.Colour.a *= CurrentAlpha();
    return c;
}

// With y up, the top edge is y + height, and that corner becomes the minimum corner in pixels.
Rect DrawList::RectToPixels(Rect r) const {
    Vec2 topLeft = ToPixels(Vec2{r.x, r.y + r.height});
    return {topLeft.x, topLeft.y, r.width * _scale, r.height * _scale};
}

void DrawList::Circle(Vec2 centre, float radius, Color colour) {
    DrawCommand& c = Add(DrawKind::Circle, colour);
    c.A = ToPixels(centre);
    c.Radius = radius * _scale;
}

void DrawList::Ring(Vec2 centre, float radius, float thickness, Color colour) {
    DrawCommand& c = Add(DrawKind::Ring, colour);
    c.A = ToPixels(centre);
    c.Radius = radius * _scale;
    c.Thickness = thickness * _scale;
}

void DrawList::RoundedRect(Rect rect, float radius, Color colour) {
    Rect px = RectToPixels(rect);
    DrawCommand& c = Add(DrawKind::RoundedRect, colour);
    c.A = {px.x, px.y};
    c.B = {px.width, px.height};
    c.Radius = radius * _scale;
}

void DrawList::Polygon(std::span<const Vec2> points, Color colour) {
    // Fewer than three points enclose no area, so no command is added.
    if (points.size() < 3) return;
    DrawCommand& c = Add(DrawKind::Polygon, colour);
    c.First = static_cast<int>(_points.size());
    c.Count = static_cast<int>(points.size());
    for (Vec2 p : points) _points.push_back(ToPixels(p));
}

void DrawList::Line(Vec2 a, Vec2 b, float thickness, Color colour, bool roundCaps) {
    DrawCommand& c = Add(DrawKind::Line, colour);
    c.A = ToPixels(a);
    c.B = ToPixels(b);
    c.Thickness = thickness * _scale;
    c.RoundCaps = roundCaps;
}

void DrawList::Arc(Vec2 centre, float radius, float thickness, float startDegrees, float sweepDegrees, Color colour) {
    DrawCommand& c = Add(DrawKind::Arc, colour);
    c.A = ToPixels(centre);
    c.Radius = radius * _scale;
    c.Thickness = thickness * _scale;
    c.Start = startDegrees;
    c.Sweep = sweepDegrees;
}

void DrawList::Icon(IconId icon, Vec2 centre, float size, Color colour) {
    Icons::Draw(*this, icon, centre, size, colour);
}

void DrawList::Text(const std::string& richText, Rect rect, const TextStyle& style) {
    if (richText.empty() || style.Size <= 0.0f) return;
    Rect px = RectToPixels(rect);
    // Layout runs in pixels, with the font size and box already scaled, so glyph pens need just
    // the origin added.
    TextLayoutRequest request{style.Size * _scale, style.Bold,   px.width,   px.height,
                              style.AlignH,        style.AlignV, style.Wrap, style.LineSpacing};
    const TextLayoutResult& layout = TextLayout::Layout(richText, request);
    const Vec2 origin{px.x, px.y};
    for (const LayoutGlyph& g : layout.Glyphs) {
        // Tag colours keep the text's own alpha, so fading a text fades its coloured words too.
        Color colour =
            g.OwnColour && !style.SingleColour ? g.Colour.WithAlpha(g.Colour.a * style.Colour.a) : style.Colour;
        DrawCommand& c = Add(DrawKind::Glyph, colour);
        c.A = origin + g.Pen;
        c.Start = g.Scale;
        c.First = g.FontSize;
        c.Count = static_cast<int>(g.Code);
        c.Bold = g.Bold;
    }
    for (const LayoutIcon& icon : layout.Icons) {
        // An icon index outside the style's set is skipped, and the rest of the text is still
        // drawn.
        if (icon.Sprite < 0 || icon.Sprite >= static_cast<int>(style.IconSet.size())) continue;
        IconId id = style.IconSet[icon.Sprite];
        Color colour = style.SingleColour ? style.Colour : icon.OwnColour ? icon.Colour : Icons::NaturalColour(id);
        // With SingleColour the style's alpha is already in the colour, and multiplying again
        // would fade the icon twice.
        if (!style.SingleColour) colour.a *= style.Colour.a;
        // Icons::Draw takes units of the current space, so the pixel centre and size are converted
        // back.
        Icons::Draw(*this, id, FromPixels(origin + icon.Centre), icon.Size / _scale, colour);
    }
}

const std::vector<DrawCommand>& DrawList::WorldCommands() const {
    if (!_worldSorted) {
        auto& world = _world;
        std::stable_sort(world.begin(), world.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.SortKey < b.SortKey; });
        _worldSorted = true;
    }
    return _world;
}

bool DrawList::DrawsSameAs(const DrawList& other) const {
    // The world lists are compared last, because reading them may first have to sort both.
    return _background == other._background && _screen == other._screen && _points == other._points &&
           _clips == other._clips && WorldCommands() == other.WorldCommands();
}

}  // namespace ringfort
