#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>

namespace ringfort {

class Character;
class User;

/// Short bursts of shards where characters die, in the colour they were drawn in; a boss's or the
/// base's burst is bigger and rings out. Every burst comes from one fixed pool: when a busy wave
/// asks for more than MOST_BURSTS at once the oldest one is taken over, so a frame never draws
/// more than MOST_BURSTS bursts and nothing is allocated after creation. The shards' paths are
/// worked out from a seed and the burst's age, so a burst keeps no state per shard.
/// The effects switch turns them off.
class DeathBursts : public Component {
public:
    /// Bursts alive at once.
    static constexpr int MOST_BURSTS = 48;
    /// Shards of an ordinary burst and of a big one.
    static constexpr int SHARDS = 9;
    static constexpr int BIG_SHARDS = 28;
    /// Real seconds a burst lasts.
    static constexpr float LIFETIME = 0.55f;
    static constexpr float BIG_LIFETIME = 0.95f;

    /// One slot of the pool.
    struct Burst {
        Vec2 Origin;
        Color Colour;
        float Radius = 0.0f;  ///< drawn radius of the character that died
        float Age = 0.0f;
        bool Big = false;
        bool Live = false;
        std::uint32_t Seed = 0;
    };

    /// World draw order (over the characters, under the shots).
    int SortOrder = 45;

    /// The profile whose effects switch is asked (the registry's by default).
    void SetUser(const User* user) { _user = user; }
    /// Starts a burst for a character that just died, unless the effects are off.
    void OnCharacterDied(Character& character);
    /// Starts a burst at origin, taking over the oldest one when all are in use.
    void Play(Vec2 origin, Color colour, float radius, bool big);
    /// Bursts playing now.
    int LiveBursts() const;
    /// The pool's slots (for tests and debug views).
    const std::array<Burst, MOST_BURSTS>& Bursts() const { return _bursts; }

    void Awake() override;
    void OnDestroy() override;
    /// Ages the bursts in real time and frees the finished ones.
    void Update() override;
    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    Burst& FreeOrOldest();
    void DrawBurst(DrawList& list, const Burst& burst) const;

    std::array<Burst, MOST_BURSTS> _bursts{};
    const User* _user = nullptr;
    std::uint32_t _nextSeed = 0x51ED27u;
    Subscription _died;
};

}  // namespace ringfort
