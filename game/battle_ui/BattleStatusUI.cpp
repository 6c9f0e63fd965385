/*
 * Rewrites the battle's status texts each frame from the level and spawn controllers. Without a
 * level nothing is updated, and each text that is not set is skipped.
 */
#include "game/battle_ui/BattleStatusUI.h"

#include "engine/ui/Text.h"
#include "game/battle/LevelController.h"
#include "game/battle/SpawnController.h"
#include "game/economy/Methods.h"

#include <cmath>

namespace ringfort {

void BattleStatusUI::LateUpdate() {
    if (!Level) return;
    if (WaveText) WaveText->SetText("Wave " + Methods::NotateInt(Level->CurrentWave()));
    if (WaveTimeText) {
        bool spawning = Level->IsWaveActive();
        float elapsed = spawning ? Level->CurrentWaveTime() : Level->CurrentCooldownTime();
        float total = spawning ? LevelController::WAVE_DURATION : LevelController::WAVE_COOLDOWN;
        // Rounds up, so 2.3 seconds left reads as 3 and 0 appears only when the time is up; the
        // clamp stops an overrun from going negative.
        int left = static_cast<int>(std::ceil(std::max(0.0f, total - elapsed)));
        WaveTimeText->SetText((spawning ? "Spawning " : "Next wave in ") + std::to_string(left) + "s");
    }
    if (EnemiesText && Spawner)
        EnemiesText->SetText("Enemies released: " + Methods::NotateInt(Spawner->EnemiesReleased() + Spawner->BossesReleased()));
}

}  // namespace ringfort
