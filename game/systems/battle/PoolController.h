#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class ObjectPool;

/// Holds the battle's two projectile pools as the scene set them; spawning itself goes through
/// the pool by template name.
class PoolController : public Component {
public:
    ObjectPool* ProjectileMagicPool = nullptr;
    ObjectPool* ProjectileArrowPool = nullptr;
};

}  // namespace ringfort
