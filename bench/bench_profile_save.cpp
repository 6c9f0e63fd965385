// What the save features cost: a profile save with and without the daily backup check (the
// day's backup already written, as it is for every save after a day's first), and the save
// text's encoding and decoding, for a profile of a player some weeks in.
#include "game/rules/profile/PortableProfile.h"
#include "game/rules/profile/SaveTextCodec.h"
#include "game/systems/profile/UserController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace ringfort;

namespace {

// A profile with every list and map of a player some weeks in filled.
void Fill(User& user) {
    for (int i = 0; i < 40; ++i) user.WorkshopUpgradeDataLevels["Upgrade" + std::to_string(i)] = 50 + i;
    for (int i = 0; i < 30; ++i) user.ResearchLevels["Research" + std::to_string(i)] = 10 + i;
    for (int i = 0; i < 25; ++i) user.CardCounts["Card" + std::to_string(i)] = i;
    for (int tier = 0; tier < 12; ++tier) user.HighestWaves.push_back(400 - tier * 20);
    user.Gem = 12345;
    user.Crown = BigNumber::FromParts(4.2, 18);
}

class SaveFolder {
public:
    SaveFolder()
        : _path(std::filesystem::temp_directory_path() / ("ringfort-bench-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~SaveFolder() { std::filesystem::remove_all(_path); }
    std::filesystem::path File() const { return _path / "profile.save"; }

private:
    std::filesystem::path _path;
};

void BM_SaveProfile(benchmark::State& state) {
    SaveFolder folder;
    UserController users;
    users.SetSavePath(folder.File());
    users.SetKeepsBackups(state.range(0) != 0);
    users.InitUser();
    Fill(*users.GetUser());
    users.SaveUser();  // the day's backup, when kept, is written here
    for (auto _ : state) benchmark::DoNotOptimize(users.SaveUser());
    state.SetLabel(state.range(0) ? "with the daily backup check" : "without backups");
}
BENCHMARK(BM_SaveProfile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EncodeSaveText(benchmark::State& state) {
    User user;
    Fill(user);
    std::string text;
    for (auto _ : state) benchmark::DoNotOptimize(text = PortableProfile::ToText(user));
    state.counters["text_chars"] = static_cast<double>(text.size());
}
BENCHMARK(BM_EncodeSaveText)->Unit(benchmark::kMicrosecond);

void BM_DecodeSaveText(benchmark::State& state) {
    User user;
    Fill(user);
    std::string text = PortableProfile::ToText(user);
    for (auto _ : state) benchmark::DoNotOptimize(PortableProfile::FromText(text));
}
BENCHMARK(BM_DecodeSaveText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
