#pragma once

#include "engine/core/Component.h"
#include "game/screens/widgets/ChartPainter.h"

#include <utility>

namespace ringfort {

/// A chart filling its node's rectangle (the node needs a RectTransform).
class ChartUI : public Component {
public:
    ChartStyle Style;

    /// Shows data from the next frame on.
    void SetData(ChartData data) { _data = std::move(data); }
    const ChartData& Data() const { return _data; }

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    ChartData _data;
};

}  // namespace ringfort
