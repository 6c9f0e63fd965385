/*
 * Simulates and draws a radial burst of particles, with an optional flash disc and shock ring.
 * Play fills the particle list and sets _age to zero, Update moves and expires the particles, and
 * OnDraw turns each one's age into a size and colour. The flash and ring run on _age instead,
 * which goes negative once the lifetime is over.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

float ParticleBurst::NextUnit() {
    // Xorshift steps; the low 24 bits fit a float exactly, so the result runs from 0 to 1, both
    // included.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    return (_seed & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleBurst::Play() {
    _particles.clear();
    const Vec2 origin = GetNode().Position();
    _origin = origin;
    _age = 0.0f;
    _seed += static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this) >> 4) + 0x9E3779B9u;
    for (int i = 0; i < Count; ++i) {
        // Each particle keeps to its own sector: with Count 16 a sector is 22.5 degrees and the
        // random offset at most 18.
        float angle = (i + NextUnit() * 0.8f) * 360.0f / std::max(1, Count);
        float speed = MinSpeed + (MaxSpeed - MinSpeed) * NextUnit();
        _particles.push_back({origin, Mathf::AngleToDirection(angle) * speed, 0.0f, NextUnit() * 90.0f});
    }
}

void ParticleBurst::OnEnable() {
    if (PlayOnEnable) Play();
}

void ParticleBurst::Update() {
    const float dt = Time::DeltaTime() * TimeScale;
    // An exponential factor slows the particles equally however the time is cut into frames.
    const float slow = std::exp(-Damping * dt);
    if (_age >= 0.0f) _age = _age + dt < Lifetime ? _age + dt : -1.0f;
    for (Particle& p : _particles) {
        p.Age += dt;
        p.Position += p.Velocity * dt;
        p.Velocity *= slow;
    }
    std::erase_if(_particles, [this](const Particle& p) { return p.Age >= Lifetime; });
}

void ParticleBurst::DrawShock(DrawList& list) const {
    const float t = Mathf::Clamp01(_age / std::max(Lifetime, 1e-4f));
    if (FlashRadius > 0.0f && t < 0.33f)
        list.Circle(_origin, FlashRadius * (0.6f + t),
                    Color::Lerp(StartColour, Color::White(), 0.7f).WithAlpha(1.0f - t * 3.0f));
    if (RingRadius > 0.0f) {
        // At t = 0.5 grown is 0.75, which puts the ring at 0.8125 of RingRadius.
        const float grown = 1.0f - (1.0f - t) * (1.0f - t);  // fast at first, easing out
        list.Ring(_origin, RingRadius * (0.25f + 0.75f * grown), RingRadius * 0.14f * (1.0f - t),
                  StartColour.WithAlpha(0.85f * (1.0f - t)));
    }
}

void ParticleBurst::OnDraw(DrawList& list) {
    list.SetSortKey(SortOrder);
    if (_age >= 0.0f) DrawShock(list);
    for (const Particle& p : _particles) {
        float t = Mathf::Clamp01(p.Age / std::max(Lifetime, 1e-4f));
        float size = Mathf::Lerp(StartSize, EndSize, t);
        Color colour = Color::Lerp(StartColour, EndColour, t);
        if (!Squares) {
            list.Circle(p.Position, size, colour);
            continue;
        }
        Vec2 corners[4];
        // Corners lie size away from the centre, so size is half the diagonal, not half the side.
        for (int k = 0; k < 4; ++k)
            corners[k] = p.Position + Mathf::AngleToDirection(p.Spin + 45.0f + 90.0f * k) * size;
        list.Polygon(corners, colour);
    }
}

}  // namespace ringfort
