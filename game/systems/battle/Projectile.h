#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/pool/IPoolable.h"
#include "game/rules/battle/GameState.h"

namespace ringfort {
class EconomyController;

class Character;
class ProjectileView;
class RigidBody2D;
class SpawnController;

/// A straight shot: flies at the point its target stood on at launch, hurts the first
/// character of the other side it touches and may ricochet to the next nearest one.
class Projectile : public Component, public IPoolable {
public:
    /// Seconds of game time a shot lives.
    float Lifetime = 4.0f;
    /// The shot's look.
    ProjectileView* SpriteView = nullptr;

    /// Takes the economy and the spawner from the run driver, its body, the run states.
    void Awake() override;
    /// Drops the subscription.
    void OnDestroy() override;
    /// Stores the shot's load and launches it at target.
    virtual void Initialize(Character* source, Character* target, const BigNumber& damage, float speed, Color color,
                            bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                            float areaDamageRadius);
    /// Burns the life while not paused.
    void Update() override;
    /// Returns the shot to the pool at once (once).
    virtual void Despawn();
    /// Hits a living character of the other side.
    void OnTriggerEnter2D(Collider2D& other) override;
    /// Stops the body and remembers its motion.
    virtual void OnPause();
    /// Gives the body its motion back.
    virtual void OnResume();

    /// Uses these controllers in place of the run driver's (headless scenes, tools).
    void SetControllers(ringfort::EconomyController* economy, SpawnController* spawner);
    /// The shooter and the character the shot was fired at.
    Character* Source() const { return _source; }
    Character* Target() const { return _target; }
    /// True once returned or about to be returned to the pool.
    bool IsDespawned() const { return _isDespawned; }
    /// Remaining life in game seconds.
    float RemainingLifetime() const { return _lifetime; }
    /// Hits still to follow.
    int RicochetsLeft() const { return _ricochetCount; }
    /// Whether hits still follow.
    bool HasRicochet() const { return _ricochet; }
    /// Push passed to hits.
    float KnockbackForceCarried() const { return _knockbackForce; }
    /// The side colour the shot is tinted with.
    Color Colour() const { return _color; }
    /// The physics step's velocity of the shot (zero without a body).
    Vec2 Velocity() const;

protected:
    /// Frame time times the game speed.
    float GameDelta() const;
    /// The character owning a collider, or none.
    static Character* CharacterOf(Collider2D& collider);
    /// A living character of the other side, or none.
    Character* HostileCharacter(Collider2D& collider) const;
    /// Bounces to the other side's character nearest to the current target, or despawns.
    void Ricochet();
    /// Sets the body's velocity and spin to zero.
    void StopBody();
    /// The source's projectile template spawned at position at the top level of the scene.
    Projectile* SpawnSibling(Vec2 position) const;

    RigidBody2D* _rigidbody = nullptr;
    BigNumber _damage = 0;
    bool _isHome = false;
    float _lifetime = 0.0f;
    Character* _source = nullptr;
    Character* _target = nullptr;
    bool _isDespawned = false;
    bool _ricochet = false;
    int _ricochetCount = 0;
    float _speed = 0.0f;
    Color _color = Color::White();
    bool _isPaused = false;
    Vec2 _pausedVelocity{};
    float _pausedAngularVelocity = 0.0f;
    bool _isCritical = false;
    float _knockbackForce = 0.0f;
    float _areaDamageRadius = 0.0f;
    ringfort::EconomyController* _economyController = nullptr;
    SpawnController* _spawnController = nullptr;

private:
    void OnStateChanged(GameState state);

    Subscription _stateChanged;
};

}  // namespace ringfort
