#pragma once

namespace ringfort {

/// The game's sounds, each synthesised once at start-up by the SoundBank.
enum class GameSound {
    Click,
    ClickDown,
    ClickUp,
    Shot,
    Rocket,
    Bomb,
    LaserHum,
    EnemyDeath,
    BossDeath,
    WaveStart,
    BossArrival,
    Reward,
    Purchase,
    Count
};

/// The background loops.
enum class MusicTrack { Menu, Battle };

}  // namespace ringfort
