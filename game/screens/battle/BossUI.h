#pragma once

#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"

#include <string>

namespace ringfort {

class CreativeController;
class GameController;
class Node;
class RectTransform;
class SpawnController;
class Text;

/// The boss's health bar, shown while a boss lives.
class BossUI : public Component {
public:
    Node* Container = nullptr;
    RectTransform* HealthRectTransform = nullptr;
    Text* HealthText = nullptr;
    float HealthRectTransformMaxWidth = 0.0f;

    /// Builds the hidden bar under parent, centred at position (top-anchored).
    static BossUI& Build(Node& parent, float width, float y, CreativeController* creative);

    /// Takes the spawner from the run driver.
    void Init(GameController& gameController);
    /// Uses this spawner and creative mode (headless scenes).
    void SetSources(SpawnController* spawner, CreativeController* creative);

    void Update() override;

private:
    void Show(const BigNumber& health, const BigNumber& maximum);

    SpawnController* _spawnController = nullptr;
    CreativeController* _creativeController = nullptr;
    BigNumber _shownHealth = -1;
    BigNumber _shownMaximum = -1;
};

}  // namespace ringfort
