#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/systems/device/HapticType.h"

#include <vector>

namespace ringfort {

class HapticOutput;
class SettingsController;

/// Vibrates the haptic device when the machine has one (the platform's rumble pad), and does
/// nothing otherwise or while the player has vibration off. The battle asks for a short buzz
/// when the base is hit (at most one every MIN_INTERVAL) and a failure pattern when it falls.
class VibrationController : public Component {
public:
    /// Shortest gap between two TriggerHaptic buzzes, in real seconds.
    static constexpr double MIN_INTERVAL = 0.2;
    /// The buzz of TriggerHaptic: 20 ms at amplitude 120 of 255.
    static constexpr int BUZZ_MILLISECONDS = 20;
    static constexpr float BUZZ_STRENGTH = 120.0f / 255.0f;
    /// How long TriggerDefault's plain full-strength vibration lasts.
    static constexpr int DEFAULT_MILLISECONDS = 400;

    /// Where vibrations go (none: nothing vibrates).
    void SetOutput(HapticOutput* output) { _output = output; }
    /// Whose vibration switch to obey (none: vibration counts as on).
    void SetSettings(SettingsController* settings) { _settings = settings; }

    /// A short buzz, unless muted or less than MIN_INTERVAL after the last one.
    void TriggerHaptic();
    /// A haptic of the given type, unless muted.
    void TriggerHaptic(HapticType type);
    void TriggerLightImpact() { TriggerHaptic(HapticType::LightImpact); }
    void TriggerMediumImpact() { TriggerHaptic(HapticType::MediumImpact); }
    void TriggerHeavyImpact() { TriggerHaptic(HapticType::HeavyImpact); }
    void TriggerSuccess() { TriggerHaptic(HapticType::Success); }
    void TriggerWarning() { TriggerHaptic(HapticType::Warning); }
    void TriggerFailure() { TriggerHaptic(HapticType::Failure); }
    /// The plain vibration, unless muted.
    void TriggerDefault();

    /// Real time of the last TriggerHaptic buzz; -1 before the first.
    double LastHapticTime() const { return _lastHapticTime; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool IsMuted() const;
    void Rumble(float strength, int milliseconds);

    HapticOutput* _output = nullptr;
    SettingsController* _settings = nullptr;
    double _lastHapticTime = -1.0;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ringfort
