#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/systems/device/GameSound.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace ringfort {

class AudioOutput;
class Character;
struct UnitData;

/// Plays the game's sounds and its background loop on the program's audio output. The clips are
/// made in code when the output is set; with no output (headless runs, the simulator, tests) it
/// plays nothing. It listens to the battle's hooks (hits, deaths, waves, the boss) and to every
/// button's click; screens call it for the rest.
class AudioController : public Component {
public:
    /// Where the sounds go; nullptr for none. Builds the clips on the first output.
    void SetOutput(AudioOutput* output);
    [[nodiscard]] bool HasOutput() const { return _output != nullptr; }

    void PlayAudioClick();
    void PlayAudioClickDown();
    void PlayAudioClickUp();
    void Play(GameSound sound, float volume = 1.0f);
    /// A unit's hit sound, by its data name.
    void PlayHit(const std::string& hitAudio);
    /// The shot of a unit's projectile kind (bullet, rocket, bomb, laser beam).
    void PlayShot(const UnitData& unit);
    /// Starts a background loop (the same track again changes nothing).
    void PlayMusic(MusicTrack track);
    void StopMusic();
    /// The settings' master volume: 0 silences everything, the loop too.
    void SetVolume(float volume);

    /// Plays through the registry's controller when there is one (for code with no reference).
    static void PlayShared(GameSound sound);

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildClips();
    void Listen();
    void OnDamage(Character* source, Character* target);
    void OnDeath(Character& character);
    void OnSpawn(Character& character);

    AudioOutput* _output = nullptr;
    std::array<int, static_cast<int>(GameSound::Count)> _clips{};
    std::unordered_map<std::string, int> _hitClips;
    std::array<int, 2> _music{-1, -1};
    int _playingMusic = -1;
    float _volume = 1.0f;
    std::vector<Subscription> _subscriptions;
};

}  // namespace ringfort
