#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class BackgroundMaterial;
class User;

/// Zooms the battle background: its material's "_Scale" grows from 1 to e^10 and starts again
/// every 10 / SpeedFactor seconds since the scene loaded. The rings hide while the effects are off.
class ZoomOverTime : public Component {
public:
    BackgroundMaterial* Material = nullptr;
    float SpeedFactor = 1.0f;
    /// The profile whose effects switch is asked (set by the scene's builder).
    const User* Profile = nullptr;

    /// The scale for a time since the scene loaded.
    float ScaleAt(double seconds) const;

    void Start() override;
    void Update() override;

private:
    double _sceneLoadedAt = 0.0;
};

}  // namespace ringfort
