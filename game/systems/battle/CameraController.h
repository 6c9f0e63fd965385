#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class Camera;
class CreativeController;
class GameController;

/// Applies the creative-mode camera overrides to the battle camera; without creative mode the
/// camera keeps its scene settings.
class CameraController : public Component {
public:
    /// The battle camera (on this node when not set by the scene).
    class Camera* Camera = nullptr;

    void Awake() override;
    /// Applies each enabled override: zoom, background colour, position.
    void Init(GameController& gameController);

private:
    CreativeController* _creativeController = nullptr;
};

}  // namespace ringfort
