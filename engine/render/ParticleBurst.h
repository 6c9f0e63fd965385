#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

namespace ringfort {

/// A burst of small shapes flying out from the node's world position, slowing and fading over
/// their lifetime, in world space. Play() restarts it, so a pooled effect is reused as is.
/// It uses a generator of its own so effects never shift the game's random sequence.
class ParticleBurst : public Component {
public:
    int Count = 16;
    float Lifetime = 0.6f;  ///< seconds
    float MinSpeed = 1.0f;  ///< world units per second
    float MaxSpeed = 3.0f;
    float Damping = 3.0f;     ///< per second: speed falls by exp(-Damping * t)
    float StartSize = 0.12f;  ///< radius in world units
    float EndSize = 0.04f;
    Color StartColour = Color::White();
    Color EndColour = Color::White().WithAlpha(0.0f);
    bool Squares = false;  ///< small squares instead of circles
    /// A shock ring growing to this radius over the lifetime (0 for none): explosions.
    float RingRadius = 0.0f;
    /// A flash disc of this radius that fades in the first third of the lifetime (0 for none).
    float FlashRadius = 0.0f;
    bool PlayOnEnable = true;
    /// Multiplies the passing of time (the game passes its game speed).
    float TimeScale = 1.0f;
    int SortOrder = 10;

    /// Restarts the burst from the node's current position.
    void Play();
    /// Removes every particle.
    void Stop() {
        _particles.clear();
        _age = -1.0f;
    }
    /// True while particles remain.
    bool IsPlaying() const { return !_particles.empty(); }
    /// Live particles (position, for tests and debug views).
    std::size_t AliveCount() const { return _particles.size(); }

    void OnEnable() override;
    void Update() override;
    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Age = 0.0f;
        float Spin = 0.0f;
    };
    float NextUnit();
    void DrawShock(DrawList& list) const;

    std::vector<Particle> _particles;
    Vec2 _origin;
    float _age = -1.0f;  // seconds since Play while the ring and flash show, else negative
    std::uint32_t _seed = 0x2F6B1D3u;
};

}  // namespace ringfort
