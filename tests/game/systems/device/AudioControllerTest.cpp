/*
 * Drives the audio controller against a fake output that records requests instead of playing them.
 * When the fixture hands over the output, the controller registers its clips, and the index
 * returned for each is the number later play requests carry. The tests rely on the registration
 * order: game sounds, then hits, then the menu and battle loops. Battle events and button clicks
 * are raised as the game would raise them, and the recorded clip numbers show which sound
 * answered.
 */
#include "game/systems/device/AudioController.h"

#include "engine/core/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/UnitData.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/SpawnController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace ringfort {
namespace {

// Records what the controller asks of an output.
class RecordingOutput : public AudioOutput {
public:
    // Hands back the position of the clip in Clips, so the numbers start at 0 and follow the order
    // of the calls.
    int AddClip(std::vector<std::int16_t> samples, ClipOptions options) override {
        Clips.push_back(std::move(samples));
        Options.push_back(options);
        return static_cast<int>(Clips.size()) - 1;
    }
    // Keeps the clip number alone; the tests here do not look at the volume.
    void Play(int clip, float volume) override { Played.push_back(clip); }
    void Loop(int clip, float volume) override { Looped.push_back(clip); }
    void StopLoop() override { ++Stops; }
    void SetMasterVolume(float volume) override { Master.push_back(volume); }
    std::uint64_t RefusedPlays() const override { return 0; }

    std::vector<std::vector<std::int16_t>> Clips;
    std::vector<ClipOptions> Options;
    std::vector<int> Played, Looped;
    std::vector<float> Master;
    int Stops = 0;
};

// The smallest character: the hooks only look at its unit record.
class StandIn : public Character {
    void PerformAttack(Character&) override {}
};

// Works as a size only while Count stays the last enumerator and the values run from 0 without
// gaps.
constexpr int SOUND_COUNT = static_cast<int>(GameSound::Count);
constexpr int HIT_COUNT = 5;  // hit_bullet, hit_rocket, hit_bomb, hit_laser, hit_base, in that order

// The enum value serves directly as the clip number because the game sounds are registered first,
// in enum order.
int ClipOf(GameSound sound) { return static_cast<int>(sound); }

class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = std::make_unique<AudioController>();
        audio->Awake();
        audio->SetOutput(&output);
    }
    // The battle events are static and outlive a single test, so the controller is told to shut
    // down before it is freed.
    void TearDown() override { audio->OnDestroy(); }

    // Members are destroyed in reverse order, so the controller goes first, while the output it
    // points to and the engine still exist.
    Engine engine{1};
    RecordingOutput output;
    std::unique_ptr<AudioController> audio;
};

TEST_F(AudioControllerTest, EverySoundHitAndLoopIsMadeOnceAudibleAndUnclipped) {
    // The 2 stands for the two music loops.
    ASSERT_EQ(output.Clips.size(), static_cast<std::size_t>(SOUND_COUNT + HIT_COUNT + 2));
    for (std::size_t i = 0; i < output.Clips.size(); ++i) {
        const auto& clip = output.Clips[i];
        ASSERT_FALSE(clip.empty()) << "clip " << i;
        int peak = 0;
        // Widened to int before taking the magnitude, because -32768 has no positive counterpart
        // in 16 bits.
        for (std::int16_t s : clip) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 1000) << "clip " << i << " is near silent";
        EXPECT_LT(peak, 20000) << "clip " << i << " leaves no headroom for the mix";
        EXPECT_GE(output.Options[i].VoiceLimit, 1);
    }
    // At 44100 samples a second, four seconds means more than 176400 samples. The last clip is the
    // battle loop.
    const double loopSeconds = output.Clips.back().size() / 44100.0;
    EXPECT_GT(loopSeconds, 4.0) << "a loop long enough not to nag";
    // Setting the output must send the master volume exactly once, at full.
    EXPECT_EQ(output.Master, std::vector<float>{1.0f});
}

TEST_F(AudioControllerTest, TheBattleAndTheButtonsSoundThroughTheirHooks) {
    // The projectile template picks the firing sound and HitAudios the impact sound, so one record
    // serves both cases. The boss differs from the ordinary enemy by UnitId alone.
    UnitData rocketeer;
    rocketeer.ProjectileTemplate = "Rocket";
    rocketeer.HitAudios = {"hit_bomb"};
    UnitData enemy;
    enemy.UnitId = 101;
    UnitData boss;
    boss.UnitId = GameResources::BOSS_UNIT_ID;
    StandIn shooter, grunt, bigOne;
    shooter.UnitData = &rocketeer;
    grunt.UnitData = &enemy;
    bigOne.UnitData = &boss;
    Button* button = engine.Scenes().PersistentScene().CreateNode("Button")->AddComponent<Button>();

    // hit_bomb is the third hit, so it lies two places after the last game sound.
    const int hitBomb = SOUND_COUNT + 2;
    const struct {
        const char* what;
        std::function<void()> raise;
        int clip;
    } cases[] = {
        {"a wave starts", [] { LevelController::WaveStarted.Raise(); }, ClipOf(GameSound::WaveStart)},
        {"a button is clicked", [&] { button->Click(); }, ClipOf(GameSound::Click)},
        {"a rocket is fired", [&] { Character::CharacterAttacked.Raise(shooter); }, ClipOf(GameSound::Rocket)},
        {"the rocket hits", [&] { Character::CharacterReceivedDamaged.Raise(&shooter, &grunt, BigNumber(5), false); },
         hitBomb},
        {"an enemy dies", [&] { Character::CharacterDied.Raise(grunt); }, ClipOf(GameSound::EnemyDeath)},
        {"the boss arrives", [&] { SpawnController::CharacterSpawned.Raise(bigOne); }, ClipOf(GameSound::BossArrival)},
        {"the boss dies", [&] { Character::CharacterDied.Raise(bigOne); }, ClipOf(GameSound::BossDeath)},
    };
    for (const auto& c : cases) {
        output.Played.clear();
        c.raise();
        // Comparing the whole list means exactly one sound per event: the boss's death, for
        // instance, must not play the ordinary enemy death as well.
        EXPECT_EQ(output.Played, std::vector<int>{c.clip}) << c.what;
    }
}

TEST_F(AudioControllerTest, TheSoundSettingSetsTheMasterVolumeAndNoOutputPlaysNothing) {
    audio->SetVolume(0.0f);
    audio->SetVolume(1.0f);
    EXPECT_EQ(output.Master, (std::vector<float>{1.0f, 0.0f, 1.0f}));

    // Never given an output or woken, so each call has to cope without one.
    AudioController silent;
    silent.Play(GameSound::Reward);
    silent.SetVolume(0.0f);
    silent.PlayMusic(MusicTrack::Menu);
    EXPECT_FALSE(silent.HasOutput());
    output.Played.clear();
    LevelController::WaveStarted.Raise();  // only the controller with an output plays
    EXPECT_EQ(output.Played.size(), 1u);
}

TEST_F(AudioControllerTest, EachSceneHasItsLoopStartedOnce) {
    const int menuLoop = SOUND_COUNT + HIT_COUNT;
    audio->PlayMusic(MusicTrack::Menu);
    // Asking for the track already playing must not restart it, so three requests give two loops.
    audio->PlayMusic(MusicTrack::Menu);
    audio->PlayMusic(MusicTrack::Battle);
    EXPECT_EQ(output.Looped, (std::vector<int>{menuLoop, menuLoop + 1}));
    audio->StopMusic();
    // One stop in total, so the change from menu to battle asked for none of its own.
    EXPECT_EQ(output.Stops, 1);
}

}  // namespace
}  // namespace ringfort
