#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace ringfort {

/// An orthographic 2D camera at its node's position: OrthographicSize is half the visible height
/// in world units; the frame is cleared to BackgroundColour. The last camera enabled in this
/// thread's engine is Main.
class Camera : public Component {
public:
    float OrthographicSize = 5.0f;
    Color BackgroundColour = Color::FromHex(0x10141C);

    /// The camera the scene is drawn through, or nullptr.
    static Camera* Main();

    /// Window pixels of a world point for a viewport of the given size, and back.
    Vec2 WorldToScreen(Vec2 world, int viewportWidth, int viewportHeight) const;
    Vec2 ScreenToWorld(Vec2 pixels, int viewportWidth, int viewportHeight) const;
    /// Window pixels per world unit for a viewport of this height.
    float PixelsPerUnit(int viewportHeight) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The cameras enabled in this thread's engine, in the order they were enabled.
    struct Registry {
        std::vector<Camera*> Enabled;
    };
    static std::vector<Camera*>& Enabled();
};

}  // namespace ringfort
