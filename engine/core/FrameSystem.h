#pragma once

namespace ringfort {

class Node;

/// A facility the engine ticks once a frame after the updates (tweens, physics contacts, ...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Advances by one frame of the given real seconds.
    virtual void Tick(float realDeltaSeconds) = 0;
    /// A node is about to be freed: drop anything bound to it.
    virtual void OnNodeFreed(Node& node) {}
    /// The engine that ticks this system is going away (after its scenes were freed).
    virtual void OnEngineShutdown() {}
};

}  // namespace ringfort
