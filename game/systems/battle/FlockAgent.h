#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

#include <cstdint>

namespace ringfort {
class EconomyController;
struct UnitData;

class Collider2D;
class FlockController;

/// The moving part of a player unit: a member of one flock, moved by it every frame at the
/// unit's full speed, outside the physics.
class FlockAgent : public Component {
public:
    /// Physics layer of the units' nodes; the flock's neighbour query looks at this layer only.
    static constexpr int NEIGHBOR_LAYER = 9;
    /// NEIGHBOR_LAYER as a layer mask (512).
    static constexpr std::uint32_t NEIGHBOR_LAYER_MASK = 1u << NEIGHBOR_LAYER;

    /// Speed the flock moves this agent at, in units per second of game time.
    float MoveSpeed = 0.0f;

    /// An agent with a new identity, in no flock yet.
    FlockAgent();

    /// Joins flockController's flock (the caller adds it with AddAgent), takes MoveSpeed from the
    /// unit record and puts the node on NEIGHBOR_LAYER.
    void Initialize(FlockController& flockController, const ringfort::UnitData& unitData);
    /// Faces the node's up axis along velocity and moves it by velocity × frame time × game speed.
    void Move(Vec2 velocity);

    /// The flock this agent belongs to, or nullptr before Initialize.
    FlockController* AgentFlockController() const { return agentFlockController; }
    /// The agent's own collider (left out of its neighbour list), or nullptr.
    Collider2D* AgentCollider() const { return agentCollider; }
    /// Identity of this agent for per-agent state; stays the same across pooled reuse.
    std::uint64_t InstanceId() const { return _instanceId; }

    /// The economy controller whose GameSpeed scales moves; taken from the run driver when unset.
    void SetEconomyController(ringfort::EconomyController* economyController) {
        _economyController = economyController;
    }

    void Awake() override;
    void Start() override;

private:
    float GameSpeed() const;
    void TakeCollider();
    void TakeEconomyController();

    static inline thread_local std::uint64_t _nextInstanceId = 0;

    FlockController* agentFlockController = nullptr;
    Collider2D* agentCollider = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    std::uint64_t _instanceId;
};

}  // namespace ringfort
