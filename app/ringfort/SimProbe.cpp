/*
 * Gathers a run's statistics in two ways: deaths arrive through an event and are counted as they
 * happen, while the numbers alive are read whenever Sample is called. Sample raises the peaks in
 * the result directly; the kills stay in the probe until Finish copies them.
 */
#include "app/ringfort/SimProbe.h"

#include "app/ringfort/SimRunResult.h"
#include "game/systems/battle/Character.h"
#include "engine/pool/ObjectPool.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/ProjectileTemplates.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/records/UnitData.h"

#include <algorithm>

namespace ringfort {

SimProbe::SimProbe(GameController& game) : _game(game) {
    // The handler captures this, so the probe must stay at its address while the subscription
    // lives.
    _died = Character::CharacterDied.Subscribe([this](Character& character) {
        if (!character.IsHome && character.UnitData) ++_kills[character.UnitData->UnitId];
    });
}

void SimProbe::Sample(SimRunResult& result) const {
    const SpawnController& spawner = *_game.SpawnController;
    result.PeakEnemies = std::max(result.PeakEnemies, static_cast<int>(spawner.AwayCharacters.size()));
    result.PeakUnits = std::max(result.PeakUnits, static_cast<int>(spawner.HomeCharacters.size()));
    if (ObjectPool* pool = ObjectPool::Current()) {
        // The kinds are added up before comparing, so the peak is that of one moment: 3 bullets
        // and 2 rockets together count as 5.
        int projectiles = 0;
        for (const char* name : {ProjectileTemplates::BULLET, ProjectileTemplates::STONE, ProjectileTemplates::BOMB,
                                 ProjectileTemplates::ROCKET, ProjectileTemplates::LASER_BEAM})
            projectiles += static_cast<int>(pool->ActiveCount(name));
        result.PeakProjectiles = std::max(result.PeakProjectiles, projectiles);
    }
}

void SimProbe::Finish(SimRunResult& result) const { result.KillsByUnitId = _kills; }

}  // namespace ringfort
