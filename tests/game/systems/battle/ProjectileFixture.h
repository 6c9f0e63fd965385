#pragma once

#include "BattleSceneFixture.h"

#include "engine/pool/ObjectPool.h"
#include "game/systems/battle/Projectile.h"

namespace ringfort::testing {

/// A battle with one unit of every type, standing still while paused, and a record of every hit.
class ProjectileFixture : public BattleSceneFixture {
protected:
    struct Hit {
        Character* Source;
        Character* Target;
        double Damage;
        bool Critical;
    };

    void SetUp() override {
        BattleSceneFixture::SetUp();
        for (const char* type : {"Rocket", "Bomber", "Laser"}) {
            Profile.WorkshopUpgradeDataLevels[std::string(type) + "CharacterSpawnRate"] = 0;
            Profile.WorkshopUpgradeDataLevels[std::string(type) + "CharacterQuantity"] = 0;
        }
        Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 1;
        _hits = Character::CharacterReceivedDamaged.Subscribe(
            [this](Character* source, Character* target, BigNumber damage, bool critical) {
                Hits.push_back({source, target, damage.ToDouble(), critical});
            });
        OpenBattle();
        Game->PauseGame(true);
        for (Character* c : Spawner->HomeCharacters) {
            c->SetAttackCooldown(1e6f);  // units hold fire; tests fire for them
            Place(*c, {0, 0});
        }
    }

    /// The unit of a type.
    Character& Unit(int unitId) {
        for (Character* c : Spawner->HomeCharacters)
            if (c->UnitData->UnitId == unitId) return *c;
        ADD_FAILURE() << "no unit " << unitId;
        return *Spawner->HomeCharacters.front();
    }

    /// An enemy that does not die of the tests' hits unless health says otherwise.
    EnemyCharacter& Tough(Vec2 position, double health = 1e6) {
        EnemyCharacter& enemy = Enemy(position);
        enemy.Health = health;
        return enemy;
    }

    Projectile& Fire(Character& source, Character& target, double damage, bool ricochet, int count,
                     float knockback = 0.0f, float area = 0.0f, bool critical = false) {
        Projectile* p = Spawner->SpawnProjectile(source, &target, *source.UnitData, 5.0f, damage, ricochet, count,
                                                 critical, knockback, area);
        EXPECT_NE(p, nullptr);
        return *p;
    }

    /// Remembers the health of characters (the hook names a shot's target, not who was hit).
    void Watch(std::initializer_list<Character*> victims) {
        _watched.assign(victims.begin(), victims.end());
        for (Character* c : _watched) _health.push_back(c->Health);
    }
    /// Health lost by a watched character since Watch.
    double Lost(const Character& victim) const {
        for (std::size_t i = 0; i < _watched.size(); ++i)
            if (_watched[i] == &victim) return (_health[i] - victim.Health).ToDouble();
        return -1.0;
    }

    int ActiveShots(const char* name) {
        return ObjectPool::ForScene(*engine.Scenes().ActiveScene())->ActiveCount(name);
    }

    std::vector<Hit> Hits;

private:
    Subscription _hits;
    std::vector<Character*> _watched;
    std::vector<BigNumber> _health;
};

}  // namespace ringfort::testing
