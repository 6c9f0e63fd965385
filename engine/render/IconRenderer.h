#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/IconId.h"

namespace ringfort {

/// One of the code-drawn icons in the world at its node's position (a gem to collect, a crown).
class IconRenderer : public Component {
public:
    IconId Icon = IconId::Gem;
    /// Side of the icon's square in world units (times the node's scale).
    float Size = 1.0f;
    Color Colour = Color::White();
    int SortOrder = 5;

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
