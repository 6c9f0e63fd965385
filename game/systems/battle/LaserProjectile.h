#pragma once

#include "engine/tween/Tween.h"
#include "game/systems/battle/Projectile.h"

#include <cstdint>
#include <vector>

namespace ringfort {

/// A beam from shooter to target that deals its damage in ticks of real time over its game-time
/// duration, may branch into a chain of beams from target to target, and fades out.
class LaserProjectile : public Projectile {
public:
    /// Width of the beam.
    float LaserWidth = 0.5f;
    /// Game seconds the beam deals damage.
    float LaserDuration = 1.5f;
    /// Seconds the beam takes to fade.
    float FadeOutDuration = 0.5f;
    /// Real seconds between two ticks.
    float DamageTickRate = 0.1f;

    /// Beams have no body: only the run states.
    void Awake() override;
    /// Starts the beam between source and target and, with ricochet, its chain.
    void Initialize(Character* source, Character* target, const BigNumber& damage, float speed, Color color,
                    bool ricochet, int ricochetCount, bool isCritical, float knockbackForce,
                    float areaDamageRadius) override;
    /// A link of a chain: credited to originalSource, drawn from previousTarget to newTarget.
    void InitializeAsRicochet(Character* originalSource, Character* previousTarget, Character* newTarget,
                              const BigNumber& damage, float speed, Color color, bool ricochet, int ricochetCount,
                              bool isCritical, float knockbackForce);
    /// Placement, life and ticks.
    void Update() override;
    /// Beams hurt by ticks only.
    void OnTriggerEnter2D(Collider2D& other) override { (void)other; }
    /// Fades the child links, hides the beam and returns it to the pool at once.
    void Despawn() override;
    /// Fades the beam out, then despawns it.
    void StartFadeOut();
    /// Stops the beam's work and its fade.
    void OnPause() override;
    /// Resumes the beam's work and its fade.
    void OnResume() override;
    /// Forgets its ends and links when it goes back to the pool.
    void OnDisable() override;

    /// True while fading out.
    bool IsFadingOut() const { return _isFadingOut; }
    /// True for a link of a chain.
    bool IsRicochetLaser() const { return _isRicochetLaser; }
    /// Damage of one tick.
    const BigNumber& DamagePerTick() const { return _damagePerTick; }
    /// The links this beam started.
    std::vector<LaserProjectile*> ChildRicochets() const;
    /// The beam's current alpha.
    float Alpha() const;
    /// The two ends.
    Character* SourceEnd() const { return _sourceTransform; }
    Character* TargetEnd() const { return _targetTransform; }

private:
    struct Link {
        LaserProjectile* Beam;
        std::uint64_t Launch;
    };

    void Start(Character* source, Character* target, Character* fromEnd, const BigNumber& damage, float speed,
               Color color, bool ricochet, int ricochetCount, bool isCritical, float knockbackForce, bool isLink);
    void CreateRicochetChain(int remaining);
    void Place();
    void Tick();
    void SetAlpha(float alpha);
    bool IsLive(const Link& link) const { return link.Beam->_launch == link.Launch && !link.Beam->_isDespawned; }

    float _damageTimer = 0.0f;
    BigNumber _damagePerTick = 0;
    bool _isFadingOut = false;
    bool _isRicochetLaser = false;
    std::vector<Link> _childRicochets;
    Character* _sourceTransform = nullptr;
    Character* _targetTransform = nullptr;
    TweenPtr _fadeOutTweener;
    std::uint64_t _launch = 0;
};

}  // namespace ringfort
