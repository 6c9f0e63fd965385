/*
 * Converts between window pixels and canvas units, with every conversion going through the one
 * scale from ScaleFor.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/AppSettings.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace ringfort {

float Canvas::ScaleFor(int windowWidth, int windowHeight) {
    // The tighter axis decides: 1920x1080 gives min(1.78, 0.5625) = 0.5625, and so a canvas about
    // 3413 by 1920 units.
    float scale = std::min(windowWidth / REFERENCE_WIDTH, windowHeight / REFERENCE_HEIGHT);
    // A window with a zero side would give scale 0, and the callers divide by it.
    return scale > 0.0f ? scale : 1.0f;
}

Vec2 Canvas::SizeFor(int windowWidth, int windowHeight) {
    float scale = ScaleFor(windowWidth, windowHeight);
    return {windowWidth / scale, windowHeight / scale};
}

float Canvas::Scale() { return ScaleFor(AppSettings::ScreenWidth, AppSettings::ScreenHeight); }

Vec2 Canvas::Size() { return SizeFor(AppSettings::ScreenWidth, AppSettings::ScreenHeight); }

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) {
    float scale = Scale();
    return {pixels.x / scale, (AppSettings::ScreenHeight - pixels.y) / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 units) {
    float scale = Scale();
    return {units.x * scale, AppSettings::ScreenHeight - units.y * scale};
}

void Canvas::BeginScreenPass(DrawList& list, int windowWidth, int windowHeight) const {
    float scale = ScaleFor(windowWidth, windowHeight);
    list.BeginScreen(scale, windowHeight / scale);
}

}  // namespace ringfort
