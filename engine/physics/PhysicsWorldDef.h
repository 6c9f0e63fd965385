#pragma once

namespace ringfort {

/// The settings of a PhysicsWorld.
struct PhysicsWorldDef {
    /// Constraint solver passes per step for velocities.
    int VelocityIterations = 8;
    /// Constraint solver passes per step for positions.
    int PositionIterations = 3;
    /// Bodies at rest stop being simulated until something touches or moves them.
    bool AllowSleeping = true;
    /// Time-of-impact sweeps of dynamic bodies against static ones. Off by default: walkers and
    /// trigger shots never tunnel, and in a dense crowd the sweeps cost a fifth of the step.
    bool ContinuousPhysics = false;
};

}  // namespace ringfort
