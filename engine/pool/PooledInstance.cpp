#include "engine/pool/PooledInstance.h"

#include "engine/pool/ObjectPool.h"

namespace ringfort {

PooledInstance::PooledInstance(ObjectPool& pool, std::string templateName)
    : _pool(&pool), _templateName(std::move(templateName)) {}

PooledInstance::~PooledInstance() {
    // The destructor, not OnDestroy: an instance never taken out has never awoken.
    if (_pool) _pool->ForgetInstance(*this);
}

void PooledInstance::MarkSpawned() {
    _spawned = true;
    ++_spawnCount;
}

}  // namespace ringfort
