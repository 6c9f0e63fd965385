/*
 * Plays a series of runs against one save file in a temporary folder, so each battle starts from
 * the profile the last one left. SimRunPlayer calls back after a battle to let the spender buy
 * upgrades, and the results are collected run by run. The folder is removed at the end.
 */
#include "app/ringfort/SimCareer.h"

#include "app/ringfort/SimProfileSpender.h"
#include "app/ringfort/SimRunPlayer.h"
#include "app/ringfort/SimStorePlayer.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace ringfort {

namespace {

// A folder of its own for every career, even two of the same name at once.
std::filesystem::path CareerFolder(const std::string& policy, unsigned seed) {
    // Process id and counter together keep the names apart, between processes and between threads
    // of this one.
    static std::atomic<int> next{0};
    return std::filesystem::temp_directory_path() /
           ("ringfort-career-" + std::to_string(::getpid()) + "-" + std::to_string(next++) + "-" + policy + "-" +
            std::to_string(seed));
}

}  // namespace

SimCareerResult SimCareer::Play(const Progress& progress) {
    SimCareerResult career;
    career.Policy = _policy.Name;
    career.Seed = _seed;
    const std::filesystem::path folder = CareerFolder(_policy.Name, _seed);
    std::filesystem::create_directories(folder);
    const std::filesystem::path save = folder / "career.save";
    if (!_options.ProfilePath.empty()) std::filesystem::copy_file(_options.ProfilePath, save);

    // Both live outside the loop, so the store's totals add up over the whole career.
    SimStorePlayer store(_policy.Store());
    SimProfileSpender spender(_policy);
    for (int i = 0; i < _options.Career; ++i) {
        SimCareerRun run;
        SimRunSetup setup;
        setup.Seed = RunSeed(_seed, i);
        setup.SavePath = save;
        setup.Buying = _policy.RunBuying();
        setup.MaxWaves = _options.MaxWaves;
        setup.Speed = _options.Speed;
        setup.ShowPresentation = _options.ShowPresentation;
        setup.Store = &store;
        setup.EndLikeAPlayer = true;
        // Captures run by reference, so it has to be called before run is moved into the career
        // below.
        setup.AfterRun = [&](UserController& users, const EconomyController& economy) {
            const ByteBrewController* tuning =
                ControllerManager::Instance ? ControllerManager::Instance->ByteBrewController : nullptr;
            run.Bought = spender.Spend(_resources, users, economy, tuning, store.ServerNow());
            run.CrownsHeld = users.GetUser()->Crown.ToDouble();
            run.GemsHeld = users.GetUser()->Gem;
        };
        run.Battle = SimRunPlayer::Play(setup, _resources);
        run.BattleMinutes = static_cast<double>(run.Battle.Frames) / SimRunPlayer::FRAMES_PER_SECOND / 60.0;
        // Carries the best so far: waves 12, 9 and 15 give 12, 12 and 15.
        run.BestWave = std::max(career.Runs.empty() ? 0 : career.Runs.back().BestWave, run.Battle.WaveReached);
        career.Runs.push_back(std::move(run));
        if (progress) progress(career);
    }
    // Copied only after the loop, so a progress callback does not see these totals.
    career.StoreGems = store.StoreGems;
    career.OfferVideos = store.OfferVideos;
    career.FloatingGems = store.FloatingGems;
    career.BoostVideos = store.BoostVideos;
    std::filesystem::remove_all(folder);
    return career;
}

}  // namespace ringfort
