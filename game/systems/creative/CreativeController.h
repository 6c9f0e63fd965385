/*
 * Holds a set of switches and values that other code reads through Instance. Most values are
 * paired with a switch, and each query joins that switch with the master switch IsEnabled, so
 * turning the master off silences them all without losing the settings. The values themselves are
 * plain public fields with no such gate, so a reader has to ask the matching query before using
 * one.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

#include <vector>

namespace ringfort {

class GameController;

/// Overrides for recording promotional footage of the battle. Every setting is a scene value;
/// in a normal build the master switch is off and every check answers false.
class CreativeController : public Component {
public:
    /// The controller, set when it is created.
    static inline thread_local CreativeController* Instance = nullptr;

    // Master switch, tested by every query below.
    bool IsEnabled = false;
    bool StartWaveEnabled = false;
    int StartWave = 1;
    bool EnemyCountEnabled = false;
    int EnemyCount = 10;
    bool EnemyMoveSpeedEnabled = false;
    float EnemyMoveSpeed = 1.0f;
    bool CameraZoomEnabled = false;
    float CameraZoom = 10.0f;
    bool CameraPositionChanged = false;
    Vec3 CameraPosition{0.0f, 0.0f, -10.0f};
    bool ColorChanged = false;
    Color BackgroundColor = Color::Black();
    bool StartGoldEnabled = false;
    int StartGold = 0;
    bool TopBarDisabled = false;
    bool DisableBottomMenu = false;
    bool DisableBossUI = false;
    bool CreativeUIEnabled = false;
    bool SpawnerDisabled = false;
    bool ButtonsEnabled = false;
    // The two button lists are separate vectors, and nothing in this class keeps their lengths
    // equal.
    std::vector<int> ButtonUnitIds;
    std::vector<int> ButtonCosts;
    bool CreativeCashEnabled = false;
    bool AutoGoldEnabled = false;
    float AutoGold = 0.0f;
    float AutoGoldTime = 1.0f;
    bool HandEnabled = false;
    bool HandFadeEnabled = false;
    bool HandParticleEnabled = false;
    bool KillRewardDisabled = false;
    bool HpUIScaleChanged = false;
    bool StrokeEnabled = false;

    // Awake publishes the controller, not its construction, so an object that is merely
    // constructed leaves Instance alone. When several wake on one thread, the last one wins; other
    // threads have an Instance of their own.
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        // Clears the pointer only if it still names this object, so destroying an older controller
        // does not unhook a newer one.
        if (Instance == this) Instance = nullptr;
    }

    /// Keeps the battle's run driver.
    void Init(GameController& gameController) { _gameController = &gameController; }

    // Each query needs both switches: StartWaveEnabled alone gives false while IsEnabled is off. A
    // new setting should get a query of the same form, or readers would bypass the master switch.
    bool IsStartWaveEnabled() const { return IsEnabled && StartWaveEnabled; }
    bool IsEnemyCountEnabled() const { return IsEnabled && EnemyCountEnabled; }
    bool IsEnemyMoveSpeedEnabled() const { return IsEnabled && EnemyMoveSpeedEnabled; }
    bool IsCameraZoomEnabled() const { return IsEnabled && CameraZoomEnabled; }
    bool IsCameraPositionChanged() const { return IsEnabled && CameraPositionChanged; }
    bool IsColorChanged() const { return IsEnabled && ColorChanged; }
    bool IsStartGoldEnabled() const { return IsEnabled && StartGoldEnabled; }
    bool IsTopBarDisabled() const { return IsEnabled && TopBarDisabled; }
    bool IsBottomMenuDisabled() const { return IsEnabled && DisableBottomMenu; }
    bool IsBossUIDisabled() const { return IsEnabled && DisableBossUI; }
    bool IsCreativeUIEnabled() const { return IsEnabled && CreativeUIEnabled; }
    bool IsSpawnerDisabled() const { return IsEnabled && SpawnerDisabled; }
    bool IsButtonsEnabled() const { return IsEnabled && ButtonsEnabled; }
    bool IsCreativeCashEnabled() const { return IsEnabled && CreativeCashEnabled; }
    bool IsAutoGoldEnabled() const { return IsEnabled && AutoGoldEnabled; }
    bool IsHandEnabled() const { return IsEnabled && HandEnabled; }
    // Fade and particle depend on their own switch and the master, not on HandEnabled.
    bool IsHandFadeEnabled() const { return IsEnabled && HandFadeEnabled; }
    bool IsHandParticleEnabled() const { return IsEnabled && HandParticleEnabled; }
    bool IsKillRewardDisabled() const { return IsEnabled && KillRewardDisabled; }
    bool IsHpUIScaleChanged() const { return IsEnabled && HpUIScaleChanged; }
    bool IsStrokeEnabled() const { return IsEnabled && StrokeEnabled; }

private:
    // Not owned, and null until Init is called.
    GameController* _gameController = nullptr;
};

}  // namespace ringfort
