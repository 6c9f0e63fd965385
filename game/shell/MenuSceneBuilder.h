#pragma once

namespace ringfort {

class Scene;

/// Builds the menu scene: its root controller and the pages.
class MenuSceneBuilder {
public:
    static void Build(Scene& scene);
};

}  // namespace ringfort
