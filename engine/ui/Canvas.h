#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/ScreenSpaceRoot.h"

namespace ringfort {

/// A screen-space UI root. Its units are those of a 1080x1920 portrait reference screen scaled
/// uniformly to fit the window; the other axis grows with the window (a landscape window gets a
/// wider canvas), so stretched elements fill the window and centred ones stay centred.
/// Origin bottom-left, y up. Canvases draw and take touches by SortingOrder, higher on top.
class Canvas : public ScreenSpaceRoot {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    /// Drawing and hit order among canvases (higher is on top).
    int SortingOrder = 0;

    /// Window pixels per canvas unit for a window of this size.
    static float ScaleFor(int windowWidth, int windowHeight);
    /// Canvas size in units for a window of this size.
    static Vec2 SizeFor(int windowWidth, int windowHeight);
    /// Pixels per unit, and the canvas size, for the current screen (AppSettings).
    static float Scale();
    static Vec2 Size();
    /// Window pixels (y down) to canvas units (y up) for the current screen, and back.
    static Vec2 ScreenToCanvas(Vec2 pixels);
    static Vec2 CanvasToScreen(Vec2 units);

    int SortOrder() const override { return SortingOrder; }
    void BeginScreenPass(DrawList& list, int windowWidth, int windowHeight) const override;
};

}  // namespace ringfort
