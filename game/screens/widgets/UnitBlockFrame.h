#pragma once

#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Image;
class Node;
class Text;

/// The frame of a unit's block of upgrade lines, shared by the in-run pages and the workshop: a
/// rounded panel with the unit's picture and name in a header, and the lines two to a row below.
struct UnitBlockFrame {
    static constexpr float HEADER_HEIGHT = 70.0f;
    static constexpr float GAP = 10.0f;

    /// The block's node (a child of parent named name, of size) with its header; the picture and
    /// the title are handed back through picture and title.
    static Node& Build(Node& parent, const std::string& name, Vec2 size, Image*& picture, Text*& title);
    /// Where line index of lineSize sits, relative to the block's top centre.
    static Vec2 LinePosition(int index, Vec2 lineSize);
};

}  // namespace ringfort
