#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"

#include <box2d/b2_math.h>

namespace ringfort {

/// Conversions between the engine's vectors and degrees and Box2D's vectors and radians.
namespace PhysicsConvert {

/// An engine vector as a Box2D one.
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
/// A Box2D vector as an engine one.
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
/// Node rotations are degrees, Box2D angles radians.
inline float ToRadians(float degrees) { return degrees * Mathf::DEG_TO_RAD; }
/// Box2D angles are radians, node rotations degrees.
inline float ToDegrees(float radians) { return radians * Mathf::RAD_TO_DEG; }

}  // namespace PhysicsConvert

}  // namespace ringfort
