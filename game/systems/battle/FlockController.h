#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ringfort {
struct CompositeBehaviorData;
struct FlockControllerData;

class Collider2D;
class FlockAgent;
class FlockBehavior;
class Node;
class WanderingBehavior;

/// Moves one unit type's agents as a flock: every frame each agent's steering vector is asked of
/// Behavior, blended with the agent's previous heading and applied at the agent's full speed.
class FlockController : public Component {
public:
    /// A steering vector shorter than this (squared) hands over to the wandering fallback.
    static constexpr float WANDER_THRESHOLD_SQR = 0.33f;

    /// The flock's steering behaviour; without one agents keep their heading.
    std::shared_ptr<FlockBehavior> Behavior;
    /// Fallback when the steering is weak; none disables the fallback.
    std::shared_ptr<class WanderingBehavior> WanderingBehavior;
    /// Radius of the neighbour search.
    float NeighborRadius = 1.5f;
    /// Weight of the previous heading, clamped to [0, 1] when used.
    float MovementSmoothing = 0.7f;

    /// Appends agent; a first-time agent gets a random heading at its MoveSpeed as previous move.
    void AddAgent(FlockAgent& agent);
    /// Removes agent and forgets its previous move.
    void RemoveAgent(FlockAgent& agent);

    /// Sets Behavior.
    void SetBehavior(std::shared_ptr<FlockBehavior> behavior) { Behavior = std::move(behavior); }
    /// Sets Behavior to a composite built from a unit record's steering data.
    void SetBehavior(const ringfort::CompositeBehaviorData& data);
    /// As above from the unit record's FlockBehavior; none clears Behavior.
    void SetBehavior(const std::shared_ptr<const ringfort::CompositeBehaviorData>& data);
    /// Takes NeighborRadius, MovementSmoothing and the wandering fallback from the template data.
    /// Unless configured first, a flock takes the registry's template data when it is created.
    void Configure(const ringfort::FlockControllerData& data);

    /// Runs one flock step now (Update does so every frame unless paused).
    void Step();
    /// The nodes of the colliders on NEIGHBOR_LAYER within NeighborRadius of agent, its own left out.
    std::vector<Node*> GetNearbyObjects(const FlockAgent& agent) const;
    /// The same neighbours written into out, which is emptied first.
    void CollectNearbyObjects(const FlockAgent& agent, std::vector<Node*>& out) const;

    /// Members in order of joining.
    const std::vector<FlockAgent*>& Agents() const { return agents; }
    /// The agent's last velocity, or nothing when it has none.
    std::optional<Vec2> PreviousMove(const FlockAgent& agent) const;
    /// True between the Paused and Playing states.
    bool IsPaused() const { return _isPaused; }

    void Awake() override;
    void Update() override;

private:
    Vec2 SteeringFor(FlockAgent& agent);
    Vec2 SmoothedHeading(Vec2 steering, Vec2 previous) const;

    std::vector<FlockAgent*> agents;
    std::unordered_map<std::uint64_t, Vec2> previousMoves;
    bool _isPaused = false;
    bool _isConfigured = false;
    // Reused by every neighbour query so that a frame allocates no result lists.
    mutable std::vector<Collider2D*> _overlaps;
    // Reused every frame so a step allocates nothing.
    std::vector<FlockAgent*> _stepMembers;
    std::vector<Node*> _context;
    Subscription _stateChanged;
};

}  // namespace ringfort
