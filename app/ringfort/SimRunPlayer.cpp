/*
 * Plays one complete run without a player and returns its figures. Play sets up the global game
 * state, builds an engine with its controllers, loads the profile and the gameplay scene, and
 * hands over to PlayBattle, which ticks frames while buying upgrades and recording. Afterwards the
 * run can be closed through the end popup, the earnings are taken, AfterRun may spend them and the
 * profile is saved. The order matters at both ends: settings go in before the user is initialised,
 * and global pointers are cleared after the engine is gone.
 */
#include "app/ringfort/SimRunPlayer.h"

#include "app/ringfort/SimProbe.h"
#include "app/ringfort/SimStorePlayer.h"
#include "app/ringfort/SimUpgradeBuyer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/shell/GameScenes.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/systems/ads/CrownBoostController.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "services/AnalyticsSender.h"
#include "services/HouseAdMediation.h"

#include <chrono>

namespace ringfort {

namespace {

// Lets the analytics controller work as usual while its events go nowhere.
class DiscardingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent&) override {}
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Records what each completed wave paid and how the base stood at its end.
class WaveRecorder {
public:
    WaveRecorder(GameController& game, SimRunResult& result) : _game(game), _result(result) {
        // The starting balance is the reference for the first change, so the recorder must be
        // created once the run controller exists.
        _lastCash = game.RunController->Cash;
        _cashSub = RunController::CashChanged.Subscribe([this] { OnCashChanged(); });
        _waveSub = LevelController::WaveCompleted.Subscribe([this] { OnWaveCompleted(); });
    }

private:
    void OnCashChanged() {
        BigNumber now = _game.RunController->Cash;
        // The starting cash is not earned.
        if (now > _lastCash && _game.IsPlaying()) _cashEarned += now - _lastCash;
        _lastCash = now;
    }

    void OnWaveCompleted() {
        // The totals run over the whole battle and each wave gets the difference since the last
        // one. Totals of 40 and then 100 are recorded as 40 and 60.
        _result.CashPerWave.push_back((_cashEarned - _cashAtWave).ToDouble());
        _result.CrownsPerWave.push_back((_game.RunController->EarnedCrown - _crownsAtWave).ToDouble());
        _cashAtWave = _cashEarned;
        _crownsAtWave = _game.RunController->EarnedCrown;
        const BaseCharacter* base = _game.SpawnController->BaseCharacter();
        // A missing base or a maximum health of zero is recorded as 0, which also avoids the
        // division.
        _result.BaseHealthPerWave.push_back(
            base && base->MaxHealth > BigNumber(0) ? (base->Health / base->MaxHealth).ToDouble() : 0.0);
    }

    GameController& _game;
    SimRunResult& _result;
    BigNumber _lastCash, _cashEarned = 0, _crownsAtWave = 0, _cashAtWave = 0;
    Subscription _cashSub, _waveSub;
};

// The battle itself: frames until the base dies, the wave limit or the stalemate limit.
void PlayBattle(Engine& engine, GameController& game, const SimRunSetup& setup, CrownBoostController& boost,
                SimRunResult& result) {
    SimUpgradeBuyer buyer(setup.Buying, game);
    WaveRecorder waves(game, result);
    SimProbe probe(game);
    std::vector<double> frameMicros;
    frameMicros.reserve(1 << 16);
    double gameTime = 0.0;
    while (game.CurrentState() != GameState::EndGame && gameTime < SimRunPlayer::MAX_GAME_SECONDS) {
        // With a limit of 10 the loop ends once the current wave is 11, so wave 10 is played to
        // its end and WaveReached becomes 11.
        if (setup.MaxWaves > 0 && game.LevelController->CurrentWave() > setup.MaxWaves) break;
        auto frameStart = std::chrono::steady_clock::now();
        engine.Tick(SimRunPlayer::FRAME_SECONDS);
        // Only the engine's tick is timed, in microseconds; buying, the store and the probe stay
        // outside the measurement.
        frameMicros.push_back(Seconds(std::chrono::steady_clock::now() - frameStart) * 1e6);
        // Game time grows with the speed: at speed 2 a frame counts double, so the stalemate limit
        // is reached in half the frames. The store below gets the unscaled frame time.
        gameTime += SimRunPlayer::FRAME_SECONDS * game.EconomyController->GameSpeed;
        buyer.Step();
        if (setup.Store) setup.Store->Step(game, boost, SimRunPlayer::FRAME_SECONDS);
        probe.Sample(result);
    }
    // Leaving the loop by the wave or time limit keeps this false, which tells a stopped run from
    // a lost one.
    result.BaseDied = game.CurrentState() == GameState::EndGame;
    result.WaveReached = game.LevelController->CurrentWave();
    result.GameTime = gameTime;
    result.Frames = static_cast<long long>(frameMicros.size());
    probe.Finish(result);
    // The pointer can be null, in which case RunLevels is left as it is.
    if (game.RunController->RunWorkshopUpgradeDataLevels)
        result.RunLevels.insert(game.RunController->RunWorkshopUpgradeDataLevels->begin(),
                                game.RunController->RunWorkshopUpgradeDataLevels->end());
    result.SetFrameCosts(std::move(frameMicros));
}

// After the battle, as a player: a run still going is ended from the settings, then the
// end-of-run popup opens (it marks the player out of the game) and pays.
void EndLikeAPlayer(Engine& engine, GameController& game, const User& user) {
    if (game.CurrentState() != GameState::EndGame) SpawnController::OnEndRoundButtonClicked.Raise();
    // The wait is bounded, so a popup that never clears IsInGame cannot hang the simulation.
    for (double waited = 0.0; user.IsInGame && waited < SimRunPlayer::END_POPUP_WAIT_SECONDS;
         waited += SimRunPlayer::FRAME_SECONDS)
        engine.Tick(SimRunPlayer::FRAME_SECONDS);
}

}  // namespace

SimRunResult SimRunPlayer::Play(const SimRunSetup& setup, const GameResources& resources) {
    SimRunResult result;
    result.Seed = setup.Seed;
    // The videos play at once to their reward, as for a player who watches them.
    HouseAdMediation ads;
    ads.SetPresenter([](const HouseAdPlayback& playback) {
        // The callbacks run on the next frame and not inside the presenter call. The playback is
        // captured by value because the reference would be gone by then.
        Scheduler::Main().NextFrame([playback] {
            playback.RewardEarned();
            playback.Closed();
        });
        return true;
    });

    // The global pointer is not const, hence the cast. The game works on the caller's object,
    // which must outlive the run.
    ControllerManager::LoadedGameResources = const_cast<GameResources*>(&resources);
    ControllerManager::RandomSeedOverride = setup.Seed;
    DiscardingSender sender;
    // The store's clock is the device clock of the run: the offers' waits follow simulated time.
    struct ClockGuard {
        explicit ClockGuard(const int* clock) { Util::SimulatedClock = clock; }
        ~ClockGuard() { Util::SimulatedClock = nullptr; }
    } clock(setup.Store ? &setup.Store->Clock() : nullptr);
    auto started = std::chrono::steady_clock::now();
    {
        // The inner block destroys the engine before the wall time is taken and before the
        // resource pointer is cleared.
        Engine engine(1);
        engine.SetPresentationShown(setup.ShowPresentation);
        Input::SetHasHardwareKeyboard(false);  // no developer keys in a simulated run
        ControllerManager& registry = ControllerManager::Create(engine.Scenes().PersistentScene());
        UserController& users = *registry.UserController;
        // The path and the backup setting must be in place before InitUser, so that the run uses
        // its own save.
        users.SetSavePath(setup.SavePath);
        users.SetKeepsBackups(false);
        registry.ByteBrewController->SetServices(&users, nullptr, &sender);
        registry.ByteBrewController->IsTutorialEnabled = false;
        users.InitUser();
        registry.AdvertisementController->SetMediation(&ads);
        registry.AdvertisementController->SetSources(&users, nullptr);
        registry.AdvertisementController->Init();
        User& user = *users.GetUser();
        result.Tier = user.CurrentTier;
        // The store visit before the run counts as the run's.
        const int gemsBefore = user.Gem;
        const BigNumber crownsBefore = user.Crown;
        if (setup.Store) setup.Store->BeforeRun(users);
        GameScenes::Register(engine.Scenes());
        RunController::IsRunNeedsToLoad = false;
        // EndLikeAPlayer waits for this flag to fall; without it the wait would end at once and
        // the popup would get no frames.
        if (setup.EndLikeAPlayer) user.IsInGame = true;  // as the play button does
        engine.Scenes().LoadScene(GameScenes::GAMEPLAY_SCENE);
        // One frame passes before GameController::Instance is dereferenced, giving the requested
        // scene time to load.
        engine.Tick(FRAME_SECONDS);

        GameController& game = *GameController::Instance;
        game.EconomyController->SetGameSpeed(setup.Speed);
        PlayBattle(engine, game, setup, *registry.CrownBoostController, result);
        if (setup.EndLikeAPlayer) EndLikeAPlayer(engine, game, user);
        // Read after the popup has paid and before AfterRun can spend. Both figures are net
        // changes: going from 200 gems to 170 gives -30.
        result.CrownsEarned = (user.Crown - crownsBefore).ToDouble();
        result.GemsEarned = user.Gem - gemsBefore;
        if (setup.AfterRun) setup.AfterRun(users, *game.EconomyController);
        // Saving after AfterRun puts its purchases into the profile that the next run can load.
        users.SaveUser();
    }
    result.WallSeconds = Seconds(std::chrono::steady_clock::now() - started);
    ControllerManager::LoadedGameResources = nullptr;
    return result;
}

}  // namespace ringfort
