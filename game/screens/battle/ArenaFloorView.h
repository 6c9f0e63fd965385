#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace ringfort {

/// The battle's floor: a sunken ditch, a flagstone disc lit from the centre and a raised rim wall
/// whose shadow falls on the floor, all in a handful of flat shapes so it costs next to nothing.
class ArenaFloorView : public Component {
public:
    /// Radius of the rim wall in world units (where enemies appear).
    float Radius = 5.0f;
    Color Floor = Color::FromHex(0x18223A);
    Color Wall = Color::FromHex(0x3A4C78);
    /// World draw order: under everything else in the battle.
    int SortOrder = -110;

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
