#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"

#include <box2d/b2_math.h>

namespace ringfort {

/// Conversions between the engine's vectors and degrees and Box2D's vectors and radians.
namespace PhysicsConvert {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * Mathf::DEG_TO_RAD; }
inline float ToDegrees(float radians) { return radians * Mathf::RAD_TO_DEG; }

}  // namespace PhysicsConvert

}  // namespace ringfort
