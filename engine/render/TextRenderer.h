#pragma once

#include "engine/core/Component.h"
#include "engine/render/TextStyle.h"

#include <string>

namespace ringfort {

/// Rich text in the world, centred on its node (floating damage numbers, labels over units).
/// Style.Size is in world units and grows with the node's scale.
class TextRenderer : public Component {
public:
    std::string Text;
    TextStyle Style;
    int SortOrder = 20;

    TextRenderer() {
        Style.Size = 0.5f;
        Style.AlignH = TextAlignH::Center;
        Style.AlignV = TextAlignV::Middle;
        Style.Wrap = false;
    }

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }
};

}  // namespace ringfort
