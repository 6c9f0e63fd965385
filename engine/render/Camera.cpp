/*
 * Converts between world points and viewport pixels and tracks which cameras are enabled, the
 * newest being Main; disabling that one hands the role back to the camera enabled before it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <vector>

namespace ringfort {

float Camera::PixelsPerUnit(int viewportHeight) const {
    // The floor avoids dividing by zero or a negative size. A height of 1080 with size 5 gives 108
    // pixels per unit.
    return viewportHeight / (2.0f * std::max(OrthographicSize, 1e-4f));
}

Vec2 Camera::WorldToScreen(Vec2 world, int viewportWidth, int viewportHeight) const {
    const float ppu = PixelsPerUnit(viewportHeight);
    const Vec2 d = world - GetNode().Position();
    // Pixel y grows downwards, hence the minus; ScreenToWorld undoes exactly this.
    return {viewportWidth * 0.5f + d.x * ppu, viewportHeight * 0.5f - d.y * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixels, int viewportWidth, int viewportHeight) const {
    const float ppu = PixelsPerUnit(viewportHeight);
    return GetNode().Position() +
           Vec2{(pixels.x - viewportWidth * 0.5f) / ppu, (viewportHeight * 0.5f - pixels.y) / ppu};
}

std::vector<Camera*>& Camera::Enabled() { return Engine::Instance().Local<Registry>().Enabled; }

Camera* Camera::Main() {
    if (!Engine::HasInstance()) return nullptr;
    const std::vector<Camera*>& enabled = Enabled();
    return enabled.empty() ? nullptr : enabled.back();
}

void Camera::OnEnable() {
    // Erased first so a camera is never listed twice.
    std::erase(Enabled(), this);
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    if (Engine::HasInstance()) std::erase(Enabled(), this);
}

}  // namespace ringfort
