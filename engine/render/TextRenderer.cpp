#include "engine/render/TextRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace ringfort {

void TextRenderer::OnDraw(DrawList& list) {
    if (Text.empty()) return;
    list.SetSortKey(SortOrder);
    const float scale = std::fabs(GetNode().LossyScale().y);
    TextStyle style = Style;
    style.Size *= scale;
    // A box of nominal size around the node; alignment centres the text in it.
    const float box = style.Size * 4.0f;
    const Vec2 p = GetNode().Position();
    list.Text(Text, {p.x - box * 0.5f, p.y - box * 0.5f, box, box}, style);
}

}  // namespace ringfort
