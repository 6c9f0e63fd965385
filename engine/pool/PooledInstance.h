#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <string>

namespace ringfort {

class ObjectPool;

/// Marks the root of an object built by an ObjectPool: which pool and template it belongs to and
/// whether it is out. When the node is freed (with its scene or by Destroy) the pool forgets it.
class PooledInstance : public Component {
public:
    /// Made by the pool on the root of every object it builds.
    PooledInstance(ObjectPool& pool, std::string templateName);
    ~PooledInstance() override;

    /// The pool that built it, nullptr once that pool is gone.
    ObjectPool* Pool() const { return _pool; }
    /// The template it was built from.
    const std::string& TemplateName() const { return _templateName; }
    /// True between a spawn and the matching despawn.
    bool IsSpawned() const { return _spawned; }
    /// Goes up with every spawn, so stale delayed despawns can tell they are stale.
    std::uint64_t SpawnCount() const { return _spawnCount; }

    // --- the pool's side ---
    void MarkSpawned();
    void MarkDespawned() { _spawned = false; }
    /// The pending delayed despawn, 0 when none.
    WaitHandle PendingDespawn() const { return _pendingDespawn; }
    void SetPendingDespawn(WaitHandle handle) { _pendingDespawn = handle; }
    /// The pool is going away.
    void ForgetPool() { _pool = nullptr; }

private:
    ObjectPool* _pool;
    std::string _templateName;
    bool _spawned = false;
    std::uint64_t _spawnCount = 0;
    WaitHandle _pendingDespawn = 0;
};

}  // namespace ringfort
