#include "engine/render/Camera.h"

#include "engine/core/Node.h"

#include <algorithm>
#include <vector>

namespace ringfort {

float Camera::PixelsPerUnit(int viewportHeight) const {
    return viewportHeight / (2.0f * std::max(OrthographicSize, 1e-4f));
}

Vec2 Camera::WorldToScreen(Vec2 world, int viewportWidth, int viewportHeight) const {
    const float ppu = PixelsPerUnit(viewportHeight);
    const Vec2 d = world - GetNode().Position();
    return {viewportWidth * 0.5f + d.x * ppu, viewportHeight * 0.5f - d.y * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixels, int viewportWidth, int viewportHeight) const {
    const float ppu = PixelsPerUnit(viewportHeight);
    return GetNode().Position() +
           Vec2{(pixels.x - viewportWidth * 0.5f) / ppu, (viewportHeight * 0.5f - pixels.y) / ppu};
}

void Camera::OnEnable() {
    std::erase(_enabled, this);
    _enabled.push_back(this);
}

void Camera::OnDisable() { std::erase(_enabled, this); }

}  // namespace ringfort
