#pragma once

namespace ringfort {

class Scene;

/// Builds the first scene: the registry, the splash with its loading bar and the start-up controller.
class StarterSceneBuilder {
public:
    static void Build(Scene& scene);
};

}  // namespace ringfort
