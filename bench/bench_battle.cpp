// One battle frame of a late wave: the real battle scene (spawner, characters, projectiles,
// flocks, the battle screen) with a crowd of living enemies and a proportional number of units,
// ticked one physics step at a time. Beside it, the floor: a bare Box2D world holding a copy of
// the same bodies and fixtures, its crowd pushed towards the base and stepped the same way with no
// game code. The table at the end gives the game frame as a ratio to the floor.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldDef.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/GameScenes.h"
#include "services/AnalyticsSender.h"

#include "SourceDir.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace ringfort;

namespace {

constexpr int LATE_WAVE = 60;
constexpr int WARM_UP_FRAMES = 120;
constexpr int ENEMIES_PER_UNIT = 10;

class DiscardingSender : public AnalyticsSender {
public:
    void Send(const AnalyticsEvent&) override {}
};

const GameResources& Resources() {
    static GameResources resources = [] {
        GameResources loaded;
        std::string error;
        if (!GameDataLoader::Load(std::filesystem::path(RINGFORT_SOURCE_DIR) / "data", loaded, error))
            std::fprintf(stderr, "game data: %s\n", error.c_str());
        return loaded;
    }();
    return resources;
}

// The battle scene with its wave clock stopped: the crowd is kept at its size by the bench.
class LateWave {
public:
    explicit LateWave(int enemies) : _enemies(enemies) {
        _save = std::filesystem::temp_directory_path() / ("ringfort-bench-battle-" + std::to_string(::getpid()));
        std::filesystem::remove(_save);
        ControllerManager::LoadedGameResources = const_cast<GameResources*>(&Resources());
        ControllerManager::RandomSeedOverride = 7;
        Input::SetHasHardwareKeyboard(false);
        ControllerManager& registry = ControllerManager::Create(_engine.Scenes().PersistentScene());
        registry.UserController->SetSavePath(_save);
        registry.ByteBrewController->SetServices(registry.UserController, nullptr, &_sender);
        registry.ByteBrewController->IsTutorialEnabled = false;
        registry.UserController->InitUser();
        GameScenes::Register(_engine.Scenes());
        RunController::IsRunNeedsToLoad = false;
        _engine.Scenes().LoadScene(GameScenes::GAMEPLAY_SCENE);
        // The scene loads at the end of a frame and fields the base when the run starts.
        for (int i = 0; i < 10 && !Ready(); ++i) Frame();
        if (!Ready()) {
            std::fprintf(stderr, "the battle did not start\n");
            std::abort();
        }
        GameController& game = *GameController::Instance;
        _spawner = game.SpawnController;
        game.LevelController->SetEnabled(false);
        BaseCharacter& base = *_spawner->BaseCharacter();
        base.MaxHealth = base.Health = BigNumber::PowerOfTen(30);  // the run must not end
        int units = std::max(4, enemies / ENEMIES_PER_UNIT);
        for (int i = 0; i < units; ++i) _spawner->SpawnUnit(i % 4);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            TopUp();
            Frame();
        }
    }
    ~LateWave() { std::filesystem::remove(_save); }

    void Frame() { _engine.Tick(Time::FixedDeltaTime()); }
    static bool Ready() {
        GameController* game = GameController::Instance;
        return game && game->SpawnController && game->SpawnController->BaseCharacter();
    }
    // Replaces the enemies that died, so every frame has the crowd's size.
    void TopUp() {
        while (static_cast<int>(_spawner->AwayCharacters.size()) < _enemies) _spawner->SpawnEnemy(LATE_WAVE);
    }
    b2World& World() { return PhysicsWorld::Current()->B2World(); }
    std::size_t Living() const { return _spawner->AwayCharacters.size(); }
    std::size_t Units() const { return _spawner->HomeCharacters.size(); }

private:
    int _enemies;
    std::filesystem::path _save;
    DiscardingSender _sender;
    Engine _engine{1};
    SpawnController* _spawner = nullptr;
};

// A copy of a world's bodies and fixtures, stepped bare; dynamic solid bodies walk to the centre.
class BareCopy {
public:
    explicit BareCopy(b2World& source) : _world(b2Vec2(0.0f, 0.0f)) {
        _world.SetContinuousPhysics(PhysicsWorldDef{}.ContinuousPhysics);
        for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) Copy(*body);
    }
    void Step() {
        for (b2Body* body : _walkers) {
            b2Vec2 towards = -body->GetPosition();
            if (towards.LengthSquared() < 0.03f || body->GetLinearVelocity().Length() >= 1.5f) continue;
            towards.Normalize();
            body->ApplyForceToCenter(20.0f * body->GetMass() * towards, true);
        }
        PhysicsWorldDef def;
        _world.Step(Time::FixedDeltaTime(), def.VelocityIterations, def.PositionIterations);
    }
    int Bodies() const { return _world.GetBodyCount(); }
    int Contacts() const { return _world.GetContactCount(); }

private:
    void Copy(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.awake = from.IsAwake();
        def.enabled = from.IsEnabled();
        def.linearDamping = from.GetLinearDamping();
        b2Body* body = _world.CreateBody(&def);
        bool solid = false;
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
            solid = solid || !f->IsSensor();
        }
        if (def.type == b2_dynamicBody && solid) _walkers.push_back(body);
    }

    b2World _world;
    std::vector<b2Body*> _walkers;
};

std::map<int, double>& GameNanos() {
    static std::map<int, double> table;
    return table;
}
std::map<int, double>& FloorNanos() {
    static std::map<int, double> table;
    return table;
}

void BM_BattleFrame(benchmark::State& state) {
    int enemies = static_cast<int>(state.range(0));
    LateWave wave(enemies);
    for (auto _ : state) {
        state.PauseTiming();
        wave.TopUp();
        state.ResumeTiming();
        wave.Frame();
    }
    state.counters["enemies"] = static_cast<double>(wave.Living());
    state.counters["units"] = static_cast<double>(wave.Units());
    state.counters["bodies"] = wave.World().GetBodyCount();
    state.counters["contacts"] = wave.World().GetContactCount();
}

void BM_BareBox2DFloor(benchmark::State& state) {
    int enemies = static_cast<int>(state.range(0));
    LateWave wave(enemies);
    BareCopy bare(wave.World());
    for (auto _ : state) bare.Step();
    state.counters["bodies"] = bare.Bodies();
    state.counters["contacts"] = bare.Contacts();
}

void Counts(benchmark::internal::Benchmark* b) {
    for (int n : {100, 250, 500, 1000, 2000}) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BattleFrame)->Apply(Counts);
BENCHMARK(BM_BareBox2DFloor)->Apply(Counts);

// Prints each count's game frame against its floor once the runs are done.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            std::string name = run.benchmark_name();
            int count = std::stoi(name.substr(name.find('/') + 1));
            double nanos = run.GetAdjustedRealTime() * 1000.0;  // reported in microseconds
            (name.rfind("BM_BattleFrame", 0) == 0 ? GameNanos() : FloorNanos())[count] = nanos;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%8s %14s %14s %8s\n", "enemies", "game frame us", "bare Box2D us", "ratio");
        for (const auto& [count, game] : GameNanos()) {
            auto floor = FloorNanos().find(count);
            if (floor == FloorNanos().end()) continue;
            std::printf("%8d %14.1f %14.1f %8.2f\n", count, game / 1000.0, floor->second / 1000.0,
                        game / floor->second);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
