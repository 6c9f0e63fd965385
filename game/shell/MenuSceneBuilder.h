#pragma once

namespace ringfort {

struct GameContext;
class Scene;

/// Builds the menu scene: its root controller and the pages.
class MenuSceneBuilder {
public:
    /// Builds the scene; its parts work with the context's controllers.
    static void Build(Scene& scene, const GameContext& context);
};

}  // namespace ringfort
