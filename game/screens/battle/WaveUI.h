#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class EconomyController;
class GameController;
class Image;
class LevelController;
class Node;
class RectTransform;
class Text;

/// The wave bar: the wave's number, its enemies' strength, and the progress of the spawning
/// phase or of the cooldown in their two colours.
class WaveUI : public Component {
public:
    Text* WaveText = nullptr;
    Text* WavePowerText = nullptr;
    Text* WaveHealthText = nullptr;
    RectTransform* WaveFill = nullptr;
    Image* WaveFillImage = nullptr;
    Color WaveActiveColor;
    Color WaveCooldownColor;
    RectTransform* WaveParentRectTransform = nullptr;
    float ParentPadding = 6.5f;

    /// Builds the panel of size at an anchor of parent, offset by position.
    static WaveUI& Build(Node& parent, Vec2 anchor, Vec2 size, Vec2 position);

    /// Takes the economy and the wave clock from the run driver, and the bar's width.
    void Init(GameController& gameController);
    /// Uses these controllers (headless scenes).
    void SetSources(EconomyController* economy, LevelController* level);
    /// Sets the number and strength texts for the current wave.
    void UpdateTexts();

    float MaxFillWidth() const { return _maxFillWidth; }

    void Awake() override;
    void Update() override;

private:
    void OnWaveStarted();
    void OnWaveCompleted();
    void SetColour(Color colour);

    EconomyController* _economyController = nullptr;
    LevelController* _levelController = nullptr;
    float _maxFillWidth = 0.0f;
    int _shownWave = 0;
    Subscription _waveStarted;
    Subscription _waveCompleted;
};

}  // namespace ringfort
