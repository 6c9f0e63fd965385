#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace ringfort {

/// Places the active children in rows of Columns equal cells, left to right and top down, the
/// rows centred across this element; this element's height follows the number of rows. Used for
/// the card slots (whose count grows) and the collection.
class CardGridLayout : public Component {
public:
    /// Cells per row.
    int Columns = 4;
    /// Size of every cell; children are given this size.
    Vec2 CellSize{200.0f, 280.0f};
    /// Gap between cells, across and down.
    float Spacing = 16.0f;

    /// Positions the children and fits the height now.
    void ApplyLayout();
    /// Height of a grid holding count cells.
    float HeightFor(int count) const;
    void LateUpdate() override { ApplyLayout(); }
};

}  // namespace ringfort
