#pragma once

namespace ringfort {

class Scene;

/// Builds the battle scene: camera, run driver with the battle controllers, arena and battle screen.
class GameplaySceneBuilder {
public:
    /// Half the visible height in world units, and the camera's height above the arena centre.
    static constexpr float CAMERA_SIZE = 11.0f;
    static constexpr float CAMERA_Y = -2.1f;

    static void Build(Scene& scene);
};

}  // namespace ringfort
