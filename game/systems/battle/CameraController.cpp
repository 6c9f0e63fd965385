/*
 * Copies the creative-mode overrides onto the battle camera, once per Init. Awake finds the
 * controller and the camera, so it must run first; with either missing, Init changes nothing.
 */
#include "game/systems/battle/CameraController.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

void CameraController::Awake() {
    if (ControllerManager::Instance) _creativeController = ControllerManager::Instance->CreativeController;
    // The class keyword is needed because the plain name Camera means the member here, not the
    // type.
    if (!Camera) Camera = GetNode().GetComponent<class Camera>();
}

void CameraController::Init(GameController&) {
    if (!_creativeController || !Camera) return;
    if (_creativeController->IsCameraZoomEnabled()) Camera->OrthographicSize = _creativeController->CameraZoom;
    if (_creativeController->IsColorChanged()) Camera->BackgroundColour = _creativeController->BackgroundColor;
    if (_creativeController->IsCameraPositionChanged())
        Camera->GetNode().SetPosition(_creativeController->CameraPosition.XY());
}

}  // namespace ringfort
