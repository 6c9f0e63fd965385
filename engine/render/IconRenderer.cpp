/*
 * Draws the node's icon, using the absolute vertical scale so that a flipped node keeps a positive
 * size.
 */
#include "engine/render/IconRenderer.h"

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace ringfort {

void IconRenderer::OnDraw(DrawList& list) {
    list.SetSortKey(SortOrder);
    list.Icon(Icon, GetNode().Position(), Size * std::fabs(GetNode().LossyScale().y), Colour);
}

}  // namespace ringfort
