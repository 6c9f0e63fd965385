#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

class Node;
class SettingsController;
class ZoomOverTime;

/// Applies the battery saver to the battle while its scene lives: the frame rate drops to
/// SAVER_FRAME_RATE and the zooming background is stopped and hidden. It follows the setting
/// when it changes and gives the usual frame rate back when the battle closes.
class BattleBatterySaver : public Component {
public:
    static constexpr int SAVER_FRAME_RATE = 30;
    static constexpr int USUAL_FRAME_RATE = 60;

    /// The zooming background and the node of its rings.
    ZoomOverTime* Background = nullptr;
    Node* BackgroundRings = nullptr;

    /// The settings to follow; by default the registry's.
    void SetSettings(SettingsController* settings) { _settings = settings; }

    void Start() override;
    void OnDestroy() override;

    /// Applies the current setting now.
    void Apply();

private:
    SettingsController* _settings = nullptr;
    Subscription _settingsChanged;
};

}  // namespace ringfort
