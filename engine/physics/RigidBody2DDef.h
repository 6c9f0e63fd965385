#pragma once

namespace ringfort {

/// How a body takes part in the simulation.
enum class BodyType2D {
    Static,     ///< never moves by itself; teleported when its node is moved by code
    Kinematic,  ///< moves by its velocity only, unaffected by forces and contacts
    Dynamic,    ///< moved by forces, impulses and contacts
};

/// The settings a RigidBody2D starts with; all of them can be changed later.
struct RigidBody2DDef {
    /// Static, kinematic or dynamic.
    BodyType2D Type = BodyType2D::Dynamic;
    /// The body's mass in kilograms, whatever its colliders' sizes.
    float Mass = 1.0f;
    /// Linear damping: the fraction of speed lost per second, roughly.
    float LinearDrag = 0.0f;
    /// Angular damping.
    float AngularDrag = 0.05f;
    /// Keeps the body from turning under contacts (code may still set its rotation).
    bool FixedRotation = false;
    /// Lets the body fall asleep when it comes to rest.
    bool AllowSleep = true;
    /// Sweeps fast bodies against dynamic ones too (costly; for fast solid shots only).
    bool Bullet = false;
};

}  // namespace ringfort
