/*
 * Turns blows on the base and the end of a run into rumbles on a HapticOutput. Every trigger
 * checks the mute switch first and ends in Rumble, which does nothing without an output. Only the
 * TriggerHaptic without a type is limited in rate; typed patterns and TriggerDefault neither wait
 * for the interval nor move _lastHapticTime.
 */
#include "game/systems/device/VibrationController.h"

#include "engine/core/HapticOutput.h"
#include "engine/core/Time.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/profile/SettingsController.h"

namespace ringfort {

namespace {

struct Pattern {
    float Strength;
    int Milliseconds;
};

Pattern PatternOf(HapticType type) {
    switch (type) {
        case HapticType::LightImpact:
            return {0.3f, 20};
        case HapticType::MediumImpact:
            return {0.6f, 35};
        case HapticType::HeavyImpact:
            return {1.0f, 50};
        case HapticType::Success:
            return {0.5f, 40};
        case HapticType::Warning:
            return {0.7f, 60};
        case HapticType::Failure:
            return {1.0f, 120};
    }
    // A value outside the enum gives a zero-length, zero-strength pattern.
    return {0.0f, 0};
}

}  // namespace

void VibrationController::Awake() {
    _subscriptions.push_back(
        Character::CharacterReceivedDamaged.Subscribe([this](Character*, Character* target, BigNumber, bool) {
            // Blows on enemies, or on a base already dead, cause no buzz.
            if (target && target->IsHome && !target->IsDead) TriggerHaptic();
        }));
    _subscriptions.push_back(SpawnController::RunCompleted.Subscribe([this] { TriggerFailure(); }));
}

void VibrationController::OnDestroy() { _subscriptions.clear(); }

void VibrationController::TriggerHaptic() {
    if (IsMuted()) return;
    const double now = Time::RealtimeSinceStartup();
    // After a buzz at 10.0 s a hit at 10.1 s is dropped and one at 10.3 s buzzes. Dropped hits do
    // not move the time, so a steady stream of blows cannot hold the next buzz off. The negative
    // start value lets the first one through.
    if (_lastHapticTime >= 0.0 && now - _lastHapticTime < MIN_INTERVAL) return;
    _lastHapticTime = now;
    Rumble(BUZZ_STRENGTH, BUZZ_MILLISECONDS);
}

void VibrationController::TriggerHaptic(HapticType type) {
    if (IsMuted()) return;
    const Pattern pattern = PatternOf(type);
    Rumble(pattern.Strength, pattern.Milliseconds);
}

void VibrationController::TriggerDefault() {
    if (!IsMuted()) Rumble(1.0f, DEFAULT_MILLISECONDS);
}

bool VibrationController::IsMuted() const { return _settings && _settings->IsVibrateMuted(); }

void VibrationController::Rumble(float strength, int milliseconds) {
    if (_output) _output->Rumble(strength, milliseconds);
}

}  // namespace ringfort
