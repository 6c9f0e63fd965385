/*
 * Gives a purchase its pulse, sound and light vibration; a missing registry or vibration
 * controller skips just the vibration.
 */
#include "game/screens/widgets/PurchasePulse.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "game/systems/device/AudioController.h"
#include "game/systems/device/VibrationController.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

void PurchasePulse::Play(Node& node) {
    auto* pulse = node.GetComponent<PurchasePulse>();
    if (!pulse) pulse = node.AddComponent<PurchasePulse>();
    pulse->Pulse();
    AudioController::PlayShared(GameSound::Purchase);
    if (auto* registry = ControllerManager::Instance; registry && registry->VibrationController)
        registry->VibrationController->TriggerLightImpact();
}

void PurchasePulse::Pulse() {
    Node& node = GetNode();
    // The resting scale is read once, before the first tween: read again at 1.1 during a pulse, it
    // would make the next peak 1.265 instead of 1.15.
    if (!_restKnown) {
        _restScale = node.LocalScale();
        _restKnown = true;
    }
    if (_tween) _tween->Kill();
    node.SetLocalScale(_restScale);
    _tween = NodeTweens::Scale(node, _restScale * PEAK_SCALE, SWELL_SECONDS);
    // Two yoyo loops are one swell and one return, 0.18 s together.
    _tween->SetLoops(2, LoopType::Yoyo);
}

bool PurchasePulse::IsPulsing() const { return _tween && _tween->IsActive(); }

}  // namespace ringfort
