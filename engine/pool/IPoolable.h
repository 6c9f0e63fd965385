#pragma once

namespace ringfort {

/// Taken-out and put-back calls for components of pooled objects; a pooled component inherits
/// this beside Component. The pool calls OnSpawn after activating the object, OnDespawn before
/// switching it off.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// The object was taken out of the pool and placed.
    virtual void OnSpawn() {}
    /// The object is being put back into the pool.
    virtual void OnDespawn() {}
};

}  // namespace ringfort
