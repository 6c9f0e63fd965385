/*
 * Turns game events into clips on an AudioOutput. Awake subscribes to the button, battle and scene
 * hooks; their handlers choose a sound and go through Play or PlayHit, which look up the clip
 * numbers that BuildClips stored. Without an output the play calls return at once and only the
 * volume is remembered, so SetOutput has to come before any sound is wanted. Music runs apart from
 * this as a single loop, tracked in _playingMusic.
 */
#include "game/systems/device/AudioController.h"

#include "engine/core/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/UnitData.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/device/SoundBank.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

namespace {

// Clip loudness below the interface's: the battle plays many at once.
constexpr float MUSIC_VOLUME = 0.35f;
// PlayHit finds only the names listed here, so a unit whose hit name is missing from this list
// makes no hit sound, even though MakeHit has a fallback tick.
const char* const HIT_NAMES[] = {"hit_bullet", "hit_rocket", "hit_bomb", "hit_laser", "hit_base"};

}  // namespace

void AudioController::Awake() { Listen(); }

// The handlers capture this, so they are dropped before the controller goes away.
void AudioController::OnDestroy() {
    _subscriptions.clear();
    StopMusic();
}

// Clip numbers come from this output's own AddClip, so they are built before anything can play.
// The stored volume is applied here because SetVolume may have been called while there was no
// output.
void AudioController::SetOutput(AudioOutput* output) {
    _output = output;
    if (_output) {
        BuildClips();
        _output->SetMasterVolume(_volume);
    }
}

void AudioController::BuildClips() {
    // GameSound counts up from 0 without gaps, so a new sound placed before Count gets its slot
    // and clip here without further changes.
    for (int i = 0; i < static_cast<int>(GameSound::Count); ++i) {
        const auto sound = static_cast<GameSound>(i);
        _clips[i] =
            _output->AddClip(SoundBank::Make(sound).ToPcm(SoundBank::PeakOf(sound)), SoundBank::OptionsOf(sound));
    }
    // Hits share one peak of 0.14, below the lowest that PeakOf gives (0.16).
    for (const char* name : HIT_NAMES)
        _hitClips[name] = _output->AddClip(SoundBank::MakeHit(name).ToPcm(0.14), {4, 0.05});
    // Index 0 is the menu and 1 the battle; PlayMusic picks by the same positions.
    _music[0] = _output->AddClip(SoundBank::MakeMusic(MusicTrack::Menu).ToPcm(0.5), {1, 0.0});
    _music[1] = _output->AddClip(SoundBank::MakeMusic(MusicTrack::Battle).ToPcm(0.5), {1, 0.0});
}

// Meant to run once: a second call would subscribe every handler again and double each sound.
void AudioController::Listen() {
    _subscriptions.push_back(Button::AnyClick.Subscribe([this](Button&) { PlayAudioClick(); }));
    _subscriptions.push_back(Character::CharacterReceivedDamaged.Subscribe(
        [this](Character* source, Character* target, BigNumber, bool) { OnDamage(source, target); }));
    _subscriptions.push_back(Character::CharacterDied.Subscribe([this](Character& c) { OnDeath(c); }));
    // PlayShot takes the unit data by reference, so a character without any is skipped.
    _subscriptions.push_back(Character::CharacterAttacked.Subscribe([this](Character& c) {
        if (c.UnitData) PlayShot(*c.UnitData);
    }));
    _subscriptions.push_back(SpawnController::CharacterSpawned.Subscribe([this](Character& c) { OnSpawn(c); }));
    _subscriptions.push_back(LevelController::WaveStarted.Subscribe([this] { Play(GameSound::WaveStart); }));
    // A scene with another name leaves the current loop playing.
    _subscriptions.push_back(SceneManager::Main().ActiveSceneChanged.Subscribe([this](Scene& scene) {
        if (scene.Name() == "MenuScene")
            PlayMusic(MusicTrack::Menu);
        else if (scene.Name() == "GameplayScene")
            PlayMusic(MusicTrack::Battle);
    }));
}

// The attacker counts only if it has a hit sound; otherwise the target's data is used. With no
// source and a target listing "hit_base" first, "hit_base" plays.
void AudioController::OnDamage(Character* source, Character* target) {
    // The attacker's hit sound; the base has its own for the blows it takes.
    const UnitData* data = source && source->UnitData && !source->UnitData->HitAudios.empty() ? source->UnitData
                           : target && target->UnitData                                       ? target->UnitData
                                                                                              : nullptr;
    // The target's list was not checked in the choice above, so it may still be empty here.
    if (data && !data->HitAudios.empty()) PlayHit(data->HitAudios.front());
}

// The player's own side dies without a sound here; only enemies and the boss are heard.
void AudioController::OnDeath(Character& character) {
    if (character.IsHome) return;
    const bool boss = character.UnitData && character.UnitData->UnitId == GameResources::BOSS_UNIT_ID;
    Play(boss ? GameSound::BossDeath : GameSound::EnemyDeath);
}

void AudioController::OnSpawn(Character& character) {
    if (character.UnitData && character.UnitData->UnitId == GameResources::BOSS_UNIT_ID) Play(GameSound::BossArrival);
}

void AudioController::PlayAudioClick() { Play(GameSound::Click); }
void AudioController::PlayAudioClickDown() { Play(GameSound::ClickDown); }
void AudioController::PlayAudioClickUp() { Play(GameSound::ClickUp); }

// Count is refused because it would index one past the end of _clips.
void AudioController::Play(GameSound sound, float volume) {
    if (_output && sound != GameSound::Count) _output->Play(_clips[static_cast<int>(sound)], volume);
}

// Uses find rather than operator[], which would insert an unknown name with clip 0 and play the
// wrong sound.
void AudioController::PlayHit(const std::string& hitAudio) {
    if (!_output) return;
    const auto found = _hitClips.find(hitAudio);
    if (found != _hitClips.end()) _output->Play(found->second, 1.0f);
}

// Any other template, an empty one included, gets the plain shot.
void AudioController::PlayShot(const UnitData& unit) {
    const std::string& kind = unit.ProjectileTemplate;
    if (kind == "Rocket")
        Play(GameSound::Rocket);
    else if (kind == "Bomb")
        Play(GameSound::Bomb, 0.6f);
    else if (kind == "LaserBeam")
        Play(GameSound::LaserHum);
    else
        Play(GameSound::Shot);
}

// Returns early for the track already playing, so entering the same scene again does not restart
// it. A clip of -1 means the music has not been built.
void AudioController::PlayMusic(MusicTrack track) {
    const int clip = _music[track == MusicTrack::Battle ? 1 : 0];
    if (!_output || clip < 0 || _playingMusic == clip) return;
    _playingMusic = clip;
    _output->Loop(clip, MUSIC_VOLUME);
}

// _playingMusic is reset even when there is no output; otherwise PlayMusic would take the same
// track for one still running and not start it.
void AudioController::StopMusic() {
    if (_output && _playingMusic >= 0) _output->StopLoop();
    _playingMusic = -1;
}

void AudioController::SetVolume(float volume) {
    _volume = volume;
    if (_output) _output->SetMasterVolume(volume);
}

// Does nothing when the registry or its audio controller is absent, so callers need no check.
void AudioController::PlayShared(GameSound sound) {
    if (ControllerManager::Instance && ControllerManager::Instance->AudioController)
        ControllerManager::Instance->AudioController->Play(sound);
}

}  // namespace ringfort
