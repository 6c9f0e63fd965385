/*
 * Lays out the active children as a centred grid on every LateUpdate, so cells that are added,
 * hidden or destroyed are picked up without a call.
 */
#include "game/screens/cards/CardGridLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace ringfort {

float CardGridLayout::HeightFor(int count) const {
    int columns = std::max(1, Columns);
    // Rounds up: 9 cells in 4 columns make 3 rows, 872 high with the default sizes. No cells make
    // 0 rows, and the height is then 0 rather than minus one gap.
    int rows = (count + columns - 1) / columns;
    return rows == 0 ? 0.0f : rows * CellSize.y + (rows - 1) * Spacing;
}

void CardGridLayout::ApplyLayout() {
    auto* self = GetNode().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> cells;
    for (const auto& child : GetNode().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
    int columns = std::max(1, Columns);
    // The bracket is the height that comes from stretched anchors; taking it off makes the final
    // Size().y equal HeightFor.
    self->SizeDelta.y = HeightFor(static_cast<int>(cells.size())) - (self->Size().y - self->SizeDelta.y);
    float rowWidth = columns * CellSize.x + (columns - 1) * Spacing;
    float left = (self->Size().x - rowWidth) * 0.5f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        RectTransform& cell = *cells[i];
        cell.AnchorMin = cell.AnchorMax = {0.0f, 1.0f};
        cell.Pivot = {0.0f, 1.0f};
        cell.SizeDelta = CellSize;
        cell.AnchoredPosition = {left + column * (CellSize.x + Spacing), -row * (CellSize.y + Spacing)};
    }
}

}  // namespace ringfort
