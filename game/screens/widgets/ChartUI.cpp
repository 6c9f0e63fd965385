/*
 * Hands the stored data and the node's current canvas rectangle to ChartPainter on each draw.
 */
#include "game/screens/widgets/ChartUI.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace ringfort {

void ChartUI::OnDraw(DrawList& list) {
    if (auto* rect = GetNode().GetComponent<RectTransform>())
        ChartPainter::Draw(list, rect->CanvasRect(), _data, Style);
}

}  // namespace ringfort
