#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Vec2.h"
#include "game/rules/battle/GameState.h"

#include <cstdint>

namespace ringfort {

class BaseCharacter;
class Character;
class EconomyController;
class GameController;
class Node;
class RectTransform;
class SpawnController;
class Text;

/// The base's health bar with the average strength of the player's units and the crown
/// multiplier of the run.
class HealthUI : public Component {
public:
    Text* HealthText = nullptr;
    Text* CharacterPowerText = nullptr;
    Text* CharacterHealthText = nullptr;
    Text* CrownMultiplierText = nullptr;
    /// The crown boost's time left, shown while it runs.
    Text* CrownBoostText = nullptr;
    RectTransform* HealthFill = nullptr;
    RectTransform* HealthParentRectTransform = nullptr;
    float ParentPadding = 6.5f;

    /// Builds the panel of size at an anchor of parent, offset by position.
    static HealthUI& Build(Node& parent, Vec2 anchor, Vec2 size, Vec2 position);

    /// Takes the spawner and the economy from the run driver, and the bar's width.
    void Init(GameController& gameController);
    /// Uses these controllers (headless scenes).
    void SetSources(SpawnController* spawner, EconomyController* economy);
    /// The average attack power and health of the living player units (the base excluded).
    void UpdateCharacterTexts();

    float MaxFillWidth() const { return _maxFillWidth; }

    void Awake() override;
    void Update() override;

private:
    void OnStateChanged(GameState state);
    void OnCharacterHit(Character* target);
    void UpdateBar();
    void UpdateCrownMultiplier();

    SpawnController* _spawnController = nullptr;
    EconomyController* _economyController = nullptr;
    BaseCharacter* _baseCharacter = nullptr;
    float _maxFillWidth = 0.0f;
    BigNumber _shownHealth = -1;
    BigNumber _shownMaximum = -1;
    // Frame on which the units' texts are due again after an upgrade (0: none due).
    std::uint64_t _unitTextsDueFrame = 0;
    Subscription _stateChanged;
    Subscription _damaged;
    Subscription _boostChanged;
    Subscription _upgraded;
};

}  // namespace ringfort
