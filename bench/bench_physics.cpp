// Step cost of a late wave: enemies crowding towards the base, with one shot per ten enemies
// flying out through them as triggers. The same bodies are stepped through PhysicsWorld (the
// engine's wrapper, with node sync and trigger delivery) and through a bare b2World driven the
// same way; the table at the end gives the wrapper's cost as a ratio.
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldDef.h"
#include "engine/physics/RigidBody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ringfort;

namespace {

// Both crowds advance by this step, so one benchmark iteration is 0.02 simulated seconds in either
// world.
constexpr float DT = 0.02f;
constexpr int WARM_UP_STEPS = 150;  // three seconds: the crowd has reached the base
constexpr float ENEMY_RADIUS = 0.15f;
constexpr float SHOT_RADIUS = 0.08f;
constexpr float BASE_RADIUS = 0.8f;
// The ring starts well outside the base: 3.0 against 0.8 + 0.15 for the base and enemy radii, so
// no enemy is spawned overlapping it.
constexpr float SPAWN_MIN = 3.0f;
constexpr float SPAWN_MAX = 10.0f;
constexpr float MOVE_SPEED = 1.5f;
// Bodies have a mass of 1, so this number serves directly as a force. In the bare world an
// unhindered enemy gains 20 * 0.02 = 0.4 per step: 0.4, 0.8, 1.2, 1.6, and then the push stops.
constexpr float ACCELERATION = 20.0f;
constexpr float SHOT_SPEED = 8.0f;
// At 8 units per second a shot covers 0.16 per step, so it passes this distance on its 63rd step
// (10.08) and is relaunched.
constexpr float SHOT_RANGE = 10.0f;
// Layers are bit numbers. They must stay below 16, because BareCrowd shifts them into Box2D's
// 16-bit filter categories.
constexpr int ENEMY_LAYER = 8;
constexpr int SHOT_LAYER = 11;
constexpr int BASE_LAYER = 12;

// Fixed-seed positions and directions, the same for both worlds.
class Lcg {
public:
    // Steps a 64-bit linear congruential generator that relies on unsigned wrap-around, then keeps
    // the top 24 bits. A float holds 24 bits exactly, so the largest result is 16777215 / 16777216
    // and 1.0 is never returned.
    float Next() {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(_state >> 40) / static_cast<float>(1u << 24);
    }
    // Takes exactly two draws, angle first. Separate statements fix that order, which both crowds
    // need in order to get identical positions.
    b2Vec2 OnRing(float minRadius, float maxRadius) {
        float angle = Next() * 2.0f * Mathf::PI;
        float radius = minRadius + (maxRadius - minRadius) * Next();
        return {radius * std::cos(angle), radius * std::sin(angle)};
    }

private:
    std::uint64_t _state = 12345;
};

// The matrix is reached through static calls, so it outlives a crowd and is reset before being
// set. Shots start inside the base; ignoring that pair and shot against shot leaves enemies as the
// only thing a shot can hit.
void SetUpLayers() {
    PhysicsLayers::ResetAll();
    PhysicsLayers::IgnoreLayerCollision(SHOT_LAYER, SHOT_LAYER);
    PhysicsLayers::IgnoreLayerCollision(SHOT_LAYER, BASE_LAYER);
}

// The enemy's walk: face the base, push towards it while slower than its move speed.
b2Vec2 WalkForce(const b2Vec2& position, const b2Vec2& velocity, float& angle) {
    // Within about 0.17 of the centre the direction is close to meaningless, so there is no push
    // and the angle keeps the value the caller gave it, which is 0 in both Step methods.
    if (position.LengthSquared() < 0.03f) return {0.0f, 0.0f};
    b2Vec2 direction = -position;
    direction.Normalize();
    // The quarter turn makes angle 0 mean facing up. An enemy at (0, -5) heads along (0, 1), where
    // atan2 gives half of pi, and the subtraction leaves 0.
    angle = std::atan2(direction.y, direction.x) - 0.5f * Mathf::PI;
    // Tested after the angle is written, so an enemy at full speed still turns. The speed counts
    // in whatever direction it points, so an enemy shoved sideways fast enough gets no push
    // either.
    if (velocity.Length() >= MOVE_SPEED) return {0.0f, 0.0f};
    return ACCELERATION * direction;
}

b2Vec2 ShotVelocity(Lcg& random) {
    float angle = random.Next() * 2.0f * Mathf::PI;
    return {SHOT_SPEED * std::cos(angle), SHOT_SPEED * std::sin(angle)};
}

// --- through the engine ---

class HitCounter : public Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++Hits; }
    std::int64_t Hits = 0;
};

// Builds the crowd in the engine's persistent scene and keeps plain pointers to its components; no
// node is destroyed during a run, so they stay usable. BareCrowd mirrors this class step by step,
// and a change to the work done here must be made there too, or the ratio compares different
// loads.
class EngineCrowd {
public:
    explicit EngineCrowd(int enemies) {
        SetUpLayers();
        Scene& scene = _engine.Scenes().PersistentScene();
        _world = scene.CreateNode("Physics")->AddComponent<PhysicsWorld>();
        Node* base = scene.CreateNode("Base");
        base->SetLayer(BASE_LAYER);
        // The base has a collider but no RigidBody2D; its counterpart in BareCrowd is a static
        // body.
        base->AddComponent<CircleCollider2D>(BASE_RADIUS);
        // Placement uses this local generator: two draws per enemy, then one per shot. Relaunches
        // draw from the member instead, which starts from the same seed.
        Lcg random;
        for (int i = 0; i < enemies; ++i)
            _enemies.push_back(MakeBody(scene, random.OnRing(SPAWN_MIN, SPAWN_MAX), false));
        // Integer division: 250 enemies get 25 shots, and fewer than ten get none.
        for (int i = 0; i < enemies / 10; ++i) {
            RigidBody2D* shot = MakeBody(scene, {0.0f, 0.0f}, true);
            shot->SetLinearVelocity(FromB2(ShotVelocity(random)));
            _shots.push_back(shot);
        }
        // Warming up in the constructor keeps these steps out of the timed loop.
        for (int i = 0; i < WARM_UP_STEPS; ++i) Step();
    }

    // Steers the enemies, relaunches spent shots, then steps the physics world directly. The
    // engine itself is not ticked, so the time measured is that of the physics and this steering.
    void Step() {
        for (RigidBody2D* enemy : _enemies) {
            float angle = 0.0f;
            b2Vec2 force = WalkForce(ToB2(enemy->Position()), ToB2(enemy->LinearVelocity()), angle);
            // WalkForce works in radians, while the engine's call is given degrees.
            enemy->SetRotation(angle * Mathf::RAD_TO_DEG);
            if (force.x != 0.0f || force.y != 0.0f) enemy->AddForce(FromB2(force));
        }
        // Spent shots are moved back to the centre and reused, so the number of bodies stays
        // constant and no step pays for creating or destroying one. The distance is compared
        // squared, against 100, which avoids a root.
        for (RigidBody2D* shot : _shots)
            if (shot->Position().SqrMagnitude() > SHOT_RANGE * SHOT_RANGE) {
                shot->SetPosition({0.0f, 0.0f});
                shot->SetLinearVelocity(FromB2(ShotVelocity(_random)));
            }
        _world->Step(DT);
    }

    /// Neighbour queries around every tenth enemy, as flocking units make each frame.
    std::size_t QueryNeighbours(std::vector<Collider2D*>& results) {
        // Starts at enemy 0 and takes every tenth, so 500 enemies make 50 queries. The caller
        // passes the result vector in so that one vector serves all of them.
        std::size_t found = 0;
        for (std::size_t i = 0; i < _enemies.size(); i += 10)
            found +=
                _world->OverlapCircle(_enemies[i]->Position(), 1.5f, PhysicsLayers::LayerBit(ENEMY_LAYER), results);
        return found;
    }

    std::int64_t Hits() const {
        std::int64_t hits = 0;
        for (RigidBody2D* shot : _shots) hits += shot->GetNode().GetComponent<HitCounter>()->Hits;
        return hits;
    }

private:
    static b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
    static Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

    RigidBody2D* MakeBody(Scene& scene, b2Vec2 position, bool shot) {
        Node* node = scene.CreateNode(shot ? "Shot" : "Enemy");
        node->SetLayer(shot ? SHOT_LAYER : ENEMY_LAYER);
        node->SetPosition(FromB2(position));
        RigidBody2DDef def;
        def.FixedRotation = true;
        auto* body = node->AddComponent<RigidBody2D>(def);
        Collider2DDef shape;
        shape.IsTrigger = shot;
        node->AddComponent<CircleCollider2D>(shot ? SHOT_RADIUS : ENEMY_RADIUS, shape);
        // Each body in _shots gets a counter here, which is why Hits() can use the lookup without
        // checking for null.
        if (shot) node->AddComponent<HitCounter>();
        return body;
    }

    Engine _engine{1};
    PhysicsWorld* _world = nullptr;
    std::vector<RigidBody2D*> _enemies;
    std::vector<RigidBody2D*> _shots;
    Lcg _random;
};

// --- bare Box2D ---

class SensorCounter : public b2ContactListener {
public:
    // Box2D also reports solid contacts here, such as enemy against enemy, so the sensor test is
    // what keeps the count to shots. A contact counts once when touching begins, not on every step
    // it lasts.
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) ++Hits;
    }
    std::int64_t Hits = 0;
};

// Repeats EngineCrowd on Box2D's own types: the same constants, the same order of creation and the
// same sequence of random draws, so both worlds start from the same layout.
class BareCrowd {
public:
    explicit BareCrowd(int enemies) : _world(b2Vec2(0.0f, 0.0f)) {
        // Set before any body exists, so the warm-up is counted as it is in the engine crowd;
        // StepCrowd subtracts those hits for both.
        _world.SetContactListener(&_counter);
        _world.SetContinuousPhysics(PhysicsWorldDef{}.ContinuousPhysics);  // as the engine's default
        MakeBody(b2_staticBody, {0.0f, 0.0f}, BASE_RADIUS, BASE_LAYER, false);
        Lcg random;
        for (int i = 0; i < enemies; ++i)
            _enemies.push_back(
                MakeBody(b2_dynamicBody, random.OnRing(SPAWN_MIN, SPAWN_MAX), ENEMY_RADIUS, ENEMY_LAYER, false));
        for (int i = 0; i < enemies / 10; ++i) {
            b2Body* shot = MakeBody(b2_dynamicBody, {0.0f, 0.0f}, SHOT_RADIUS, SHOT_LAYER, true);
            shot->SetLinearVelocity(ShotVelocity(random));
            _shots.push_back(shot);
        }
        for (int i = 0; i < WARM_UP_STEPS; ++i) Step();
    }

    void Step() {
        for (b2Body* enemy : _enemies) {
            float angle = 0.0f;
            b2Vec2 force = WalkForce(enemy->GetPosition(), enemy->GetLinearVelocity(), angle);
            // SetTransform takes the whole pose, so the current position is handed back and only
            // the angle changes.
            enemy->SetTransform(enemy->GetPosition(), angle);
            // The true wakes a sleeping body. Skipping a zero force avoids waking an enemy that
            // needs no push.
            if (force.x != 0.0f || force.y != 0.0f) enemy->ApplyForceToCenter(force, true);
        }
        for (b2Body* shot : _shots)
            if (shot->GetPosition().LengthSquared() > SHOT_RANGE * SHOT_RANGE) {
                shot->SetTransform({0.0f, 0.0f}, 0.0f);
                shot->SetLinearVelocity(ShotVelocity(_random));
            }
        // Eight velocity and three position iterations. These set much of the solver's cost, so
        // changing them shifts the ratio.
        _world.Step(DT, 8, 3);
    }

    std::int64_t Hits() const { return _counter.Hits; }

private:
    // The definitions and the shape can live on the stack, because Box2D copies the body settings
    // and clones the shape when the fixture is created.
    b2Body* MakeBody(b2BodyType type, b2Vec2 position, float radius, int layer, bool sensor) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        def.fixedRotation = true;
        b2Body* body = _world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.friction = 0.4f;
        // Mass is density times area: an enemy's area of about 0.0707 gives a density near 14.1.
        fixture.density = 1.0f / (Mathf::PI * radius * radius);  // a mass of 1, as in the engine
        // The same layer matrix, in Box2D's own 16 filter bits.
        fixture.filter.categoryBits = static_cast<uint16>(1u << layer);
        // Box2D lets two fixtures meet only if each one's mask contains the other's category. The
        // cast drops layers 16 and up, which no body here uses.
        fixture.filter.maskBits = static_cast<uint16>(PhysicsLayers::CollisionMask(layer));
        body->CreateFixture(&fixture);
        return body;
    }

    // Declared before the world, so it is destroyed after it; the world holds only a pointer to
    // its listener.
    SensorCounter _counter;
    b2World _world;
    std::vector<b2Body*> _enemies;
    std::vector<b2Body*> _shots;
    Lcg _random;
};

// Works for a type with a constructor taking the enemy count, a Step() and a Hits(). Construction,
// warm-up included, happens before timing starts.
template <class Crowd>
void StepCrowd(benchmark::State& state) {
    int enemies = static_cast<int>(state.range(0));
    Crowd crowd(enemies);
    std::int64_t hitsBefore = crowd.Hits();
    for (auto _ : state) crowd.Step();
    state.counters["bodies"] = static_cast<double>(enemies + enemies / 10);
    state.counters["hits/step"] =
        benchmark::Counter(static_cast<double>(crowd.Hits() - hitsBefore) / static_cast<double>(state.iterations()));
    // One item is one step, so the items-per-second column reads as steps per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_PhysicsWorldStep(benchmark::State& state) { StepCrowd<EngineCrowd>(state); }

// The crowd is not stepped inside the loop, so each iteration repeats the same queries on the
// layout the warm-up left.
void BM_OverlapCircle(benchmark::State& state) {
    int enemies = static_cast<int>(state.range(0));
    EngineCrowd crowd(enemies);
    std::vector<Collider2D*> results;
    std::size_t found = 0;
    for (auto _ : state) found += crowd.QueryNeighbours(results);
    // Rounds up to match QueryNeighbours, which starts at index 0: 105 enemies would give 11
    // queries, not 10.
    std::size_t queries = static_cast<std::size_t>((enemies + 9) / 10);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * queries));
    state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(state.iterations() * queries);
}
void BM_BareBox2DStep(benchmark::State& state) { StepCrowd<BareCrowd>(state); }

// Both step benchmarks need the same sizes, since the closing table prints only sizes found in
// both.
BENCHMARK(BM_PhysicsWorldStep)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DStep)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapCircle)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Prints the usual console table, then the wrapper's cost over bare Box2D for each crowd size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median (reported after the runs) is the figure kept.
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Drops the mean, the deviation and empty runs. Single iterations are stored as they
            // come, and a median arriving later overwrites them.
            if (!median && (run.run_type != Run::RT_Iteration || run.iterations == 0)) continue;
            std::string name = run.benchmark_name();
            std::size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            // Reads the size after the slash: "BM_BareBox2DStep/500_median" gives 500, as stoi
            // stops at the first character that is not a digit.
            int size = std::stoi(name.substr(slash + 1));
            // The time comes in the unit set at registration, so the "us" headings hold only while
            // both step benchmarks use kMicrosecond.
            double microseconds = run.GetAdjustedRealTime();
            if (name.rfind("BM_PhysicsWorldStep", 0) == 0) _wrapped[size] = microseconds;
            if (name.rfind("BM_BareBox2DStep", 0) == 0) _bare[size] = microseconds;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%8s %16s %16s %8s\n", "enemies", "PhysicsWorld us", "bare Box2D us", "ratio");
        // The map yields sizes in rising order. A size without a bare time, as when a filter ran
        // only one side, is left out, which also avoids dividing by zero.
        for (const auto& [size, wrapped] : _wrapped) {
            auto bare = _bare.find(size);
            if (bare == _bare.end() || bare->second <= 0.0) continue;
            std::printf("%8d %16.1f %16.1f %8.2f\n", size, wrapped, bare->second, wrapped / bare->second);
        }
    }

private:
    std::map<int, double> _wrapped;
    std::map<int, double> _bare;
};

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that RatioReporter can be passed in.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
