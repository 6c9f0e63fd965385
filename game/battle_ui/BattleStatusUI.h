#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class LevelController;
class SpawnController;
class Text;

/// The battle's status line: the wave number, the time into the wave (or the cooldown) and the
/// enemies released so far.
class BattleStatusUI : public Component {
public:
    LevelController* Level = nullptr;
    SpawnController* Spawner = nullptr;
    Text* WaveText = nullptr;
    Text* WaveTimeText = nullptr;
    Text* EnemiesText = nullptr;

    void LateUpdate() override;
};

}  // namespace ringfort
