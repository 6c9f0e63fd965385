#pragma once

namespace ringfort {

struct GameContext;
class Scene;

/// Builds the battle scene: camera, run driver with the battle controllers, arena and battle screen.
class GameplaySceneBuilder {
public:
    /// Half the visible height in world units, and the camera's height above the arena centre.
    static constexpr float CAMERA_SIZE = 11.0f;
    static constexpr float CAMERA_Y = -2.1f;

    /// Builds the scene; its parts work with the context's controllers.
    static void Build(Scene& scene, const GameContext& context);
};

}  // namespace ringfort
