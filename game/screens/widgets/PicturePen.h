#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <initializer_list>

namespace ringfort {

class DrawList;

/// Draws a picture's shapes given in its own unit square (-0.5..0.5 on both axes, y up), fitted
/// into a square of side Size centred on Centre in the current space of a DrawList. Tier and card
/// pictures are written with it so that they read the same at any size.
class PicturePen {
public:
    /// Most corners of one polygon.
    static constexpr int MOST_POINTS = 24;

    PicturePen(DrawList& list, Rect area);

    /// A point of the unit square in the list's space.
    Vec2 At(Vec2 unit) const { return _centre + unit * _size; }
    /// The fitted square's side.
    float Size() const { return _size; }

    void Polygon(std::initializer_list<Vec2> unit, Color colour);
    /// A regular polygon (a star when inner > 0: corners alternate between radius and inner).
    void Star(Vec2 centre, int points, float radius, float inner, float degrees, Color colour);
    void Circle(Vec2 centre, float radius, Color colour);
    void Ring(Vec2 centre, float radius, float thickness, Color colour);
    void Line(Vec2 a, Vec2 b, float thickness, Color colour);
    void Box(Vec2 min, Vec2 max, float radius, Color colour);
    void Arc(Vec2 centre, float radius, float thickness, float start, float sweep, Color colour);

private:
    DrawList& _list;
    Vec2 _centre;
    float _size;
};

}  // namespace ringfort
