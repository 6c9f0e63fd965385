#include "app/ringfort/Simulator.h"

#include "app/ringfort/SimProbe.h"
#include "app/ringfort/SimRunPool.h"
#include "app/ringfort/SimUpgradeBuyer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "game/systems/ads/AdvertisementController.h"
#include "game/systems/ads/CrownBoostController.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/GameScenes.h"
#include "engine/core/Scheduler.h"
#include "services/AnalyticsSender.h"
#include "services/HouseAdMediation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace ringfort {

namespace {

class DiscardingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent&) override {}
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

Simulator::Simulator(SimOptions options, const GameResources& resources)
    : _options(std::move(options)), _store(_options.Store), _resources(resources) {
    _workFolder = std::filesystem::temp_directory_path() / ("ringfort-sim-" + std::to_string(::getpid()));
}

SimRunResult Simulator::PlayOne(unsigned seed) {
    SimRunResult result;
    result.Seed = seed;
    std::filesystem::create_directories(_workFolder);
    // A career keeps one profile from run to run; otherwise every run starts from the same one.
    bool career = _options.Store != SimStore::Off;
    std::filesystem::path save =
        _workFolder / (career ? std::string("career.save") : "run-" + std::to_string(seed) + ".save");
    if (!career || !std::filesystem::exists(save)) {
        std::filesystem::remove(save);
        if (!_options.ProfilePath.empty()) std::filesystem::copy_file(_options.ProfilePath, save);
    }
    // The videos play at once to their reward, as for a player who watches them.
    HouseAdMediation ads;
    ads.SetPresenter([](const HouseAdPlayback& playback) {
        Scheduler::Main().NextFrame([playback] {
            playback.RewardEarned();
            playback.Closed();
        });
        return true;
    });

    ControllerManager::LoadedGameResources = const_cast<GameResources*>(&_resources);
    ControllerManager::RandomSeedOverride = seed;
    DiscardingSender sender;
    auto started = std::chrono::steady_clock::now();
    {
        Engine engine(1);
        Input::SetHasHardwareKeyboard(false);  // no developer keys in a simulated run
        ControllerManager& registry = ControllerManager::Create(engine.Scenes().PersistentScene());
        registry.UserController->SetSavePath(save);
        registry.ByteBrewController->SetServices(registry.UserController, nullptr, &sender);
        registry.ByteBrewController->IsTutorialEnabled = false;
        registry.UserController->InitUser();
        registry.AdvertisementController->SetMediation(&ads);
        registry.AdvertisementController->SetSources(registry.UserController, nullptr);
        registry.AdvertisementController->Init();
        int gemsBefore = registry.UserController->GetUser()->Gem;
        _store.BeforeRun(*registry.UserController);
        GameScenes::Register(engine.Scenes());
        RunController::IsRunNeedsToLoad = false;
        engine.Scenes().LoadScene(GameScenes::GAMEPLAY_SCENE);
        engine.Tick(FRAME_SECONDS);

        GameController& game = *GameController::Instance;
        game.EconomyController->SetGameSpeed(_options.Speed);
        SimUpgradeBuyer buyer(_options.Policy, game);
        BigNumber lastCash = game.RunController->Cash, cashEarned = 0, crownsAtWave = 0, cashAtWave = 0;
        auto cashSub = RunController::CashChanged.Subscribe([&] {
            BigNumber now = game.RunController->Cash;
            // The starting cash is not earned.
            if (now > lastCash && game.IsPlaying()) cashEarned += now - lastCash;
            lastCash = now;
        });
        auto waveSub = LevelController::WaveCompleted.Subscribe([&] {
            result.CashPerWave.push_back((cashEarned - cashAtWave).ToDouble());
            result.CrownsPerWave.push_back((game.RunController->EarnedCrown - crownsAtWave).ToDouble());
            cashAtWave = cashEarned;
            crownsAtWave = game.RunController->EarnedCrown;
            const BaseCharacter* base = game.SpawnController->BaseCharacter();
            result.BaseHealthPerWave.push_back(base && base->MaxHealth > BigNumber(0)
                                                   ? (base->Health / base->MaxHealth).ToDouble()
                                                   : 0.0);
        });
        SimProbe probe(game);

        std::vector<double> frameMicros;
        frameMicros.reserve(1 << 16);
        double gameTime = 0.0;
        while (game.CurrentState() != GameState::EndGame && gameTime < MAX_GAME_SECONDS) {
            if (_options.MaxWaves > 0 && game.LevelController->CurrentWave() > _options.MaxWaves) break;
            auto frameStart = std::chrono::steady_clock::now();
            engine.Tick(FRAME_SECONDS);
            frameMicros.push_back(Seconds(std::chrono::steady_clock::now() - frameStart) * 1e6);
            gameTime += FRAME_SECONDS * game.EconomyController->GameSpeed;
            buyer.Step();
            _store.Step(game, *registry.CrownBoostController, FRAME_SECONDS);
            probe.Sample(result);
        }
        result.BaseDied = game.CurrentState() == GameState::EndGame;
        result.WaveReached = game.LevelController->CurrentWave();
        result.GameTime = gameTime;
        result.Frames = static_cast<long long>(frameMicros.size());
        probe.Finish(result);
        if (game.RunController->RunWorkshopUpgradeDataLevels)
            result.RunLevels.insert(game.RunController->RunWorkshopUpgradeDataLevels->begin(),
                                    game.RunController->RunWorkshopUpgradeDataLevels->end());
        result.SetFrameCosts(std::move(frameMicros));
        _store.AfterRun(*registry.UserController, *game.EconomyController, _resources);
        result.GemsEarned = registry.UserController->GetUser()->Gem - gemsBefore;
        registry.UserController->SaveUser();
    }
    result.WallSeconds = Seconds(std::chrono::steady_clock::now() - started);
    ControllerManager::LoadedGameResources = nullptr;
    if (!career) {
        std::filesystem::remove(save);
        std::filesystem::remove(save.string() + ".bak");
    }
    return result;
}

std::vector<SimRunResult> Simulator::PlayAll() {
    // A career carries one profile from run to run, so its runs take turns.
    const int jobs = _options.Store != SimStore::Off ? 1 : _options.JobCount();
    return SimRunPool::PlayAll(
        _options.Runs, jobs,
        [this](int index) { return PlayOne(_options.Seed + static_cast<unsigned>(index)); },
        [this](int index, const SimRunResult& result) { PrintRun(index, result); });
}

int Simulator::Run() {
    auto started = std::chrono::steady_clock::now();
    std::vector<SimRunResult> results = PlayAll();
    PrintSummary(results, Seconds(std::chrono::steady_clock::now() - started));
    std::filesystem::remove_all(_workFolder);
    if (!_options.JsonPath.empty() && !WriteReport(results)) return 1;
    return 0;
}

void Simulator::PrintRun(int index, const SimRunResult& r) const {
    std::printf("run %d/%d seed %u: wave %d in %.0f s of game time, %lld frames, %.1f s wall (%.0fx real time), "
                "frame mean %.1f us p99 %.1f us, gems %+d\n",
                index + 1, _options.Runs, r.Seed, r.WaveReached, r.GameTime, r.Frames, r.WallSeconds,
                r.WallSeconds > 0 ? r.Frames * FRAME_SECONDS / r.WallSeconds : 0.0, r.FrameMeanMicros,
                r.FrameP99Micros, r.GemsEarned);
    std::fflush(stdout);
}

void Simulator::PrintSummary(const std::vector<SimRunResult>& results, double wallSeconds) const {
    std::vector<int> waves;
    double frames = 0, wall = 0, mean = 0;
    for (const auto& r : results) {
        waves.push_back(r.WaveReached);
        frames += static_cast<double>(r.Frames);
        wall += r.WallSeconds;
        mean += r.FrameMeanMicros * static_cast<double>(r.Frames);
    }
    std::sort(waves.begin(), waves.end());
    std::printf("summary: %zu runs, policy %s, speed %.2f: wave min %d median %d max %d; "
                "%.0fx real time; frame mean %.1f us\n",
                results.size(), SimOptions::PolicyName(_options.Policy), _options.Speed, waves.front(),
                waves[waves.size() / 2], waves.back(), wall > 0 ? frames * FRAME_SECONDS / wall : 0.0,
                frames > 0 ? mean / frames : 0.0);
    // Per-run speed above is per thread; this is what all threads played together.
    std::printf("%d jobs: %.2f s wall for all runs, %.0fx real time together\n",
                std::min(_options.JobCount(), static_cast<int>(results.size())), wallSeconds,
                wallSeconds > 0 ? frames * FRAME_SECONDS / wallSeconds : 0.0);
    if (_options.Store == SimStore::Off || results.empty()) return;
    int gems = 0;
    for (const auto& r : results) gems += r.GemsEarned;
    std::printf("career, store %s: %d gems earned (store %d, gem offers %d videos, floating gems %d), "
                "%d crown-boost videos, %d workshop levels bought; wave at run %zu: %d\n",
                SimOptions::StoreName(_options.Store), gems, _store.StoreGems, _store.OfferVideos,
                _store.FloatingGems, _store.BoostVideos, _store.WorkshopLevels, results.size(),
                results.back().WaveReached);
}

bool Simulator::WriteReport(const std::vector<SimRunResult>& results) const {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const auto& r : results) runs.push_back(r.ToJson());
    nlohmann::ordered_json report = {{"policy", SimOptions::PolicyName(_options.Policy)},
                                     {"store", SimOptions::StoreName(_options.Store)},
                                     {"speed", _options.Speed},
                                     {"maxWaves", _options.MaxWaves},
                                     {"profile", _options.ProfilePath},
                                     {"runs", runs}};
    AtomicFile file(_options.JsonPath);
    if (!file.Write(report.dump(2) + "\n")) {
        std::fprintf(stderr, "ringfort sim: cannot write %s: %s\n", _options.JsonPath.c_str(), file.LastError().c_str());
        return false;
    }
    return true;
}

}  // namespace ringfort
