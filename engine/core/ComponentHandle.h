#pragma once

#include "engine/core/Component.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

namespace ringfort {

/// A weak reference to a component: it tells whether the component still exists and hands it out
/// while it does. It goes stale once the component is destroyed (when its node is torn down,
/// with a parent, at a scene change, or when the component object itself goes away) and never
/// comes back. The scheduler, tweens, hooks and the main-thread dispatcher take one to drop a
/// callback whose component is gone instead of running it.
///
/// Make and check handles on the engine's thread; a copy may travel through a worker thread
/// (for a completion posted back), but only the engine's thread may ask it about its component.
/// The first handle on a component allocates one small shared block, reused by every later one.
template <class T = Component>
class ComponentHandle {
public:
    /// A handle on nothing: always stale.
    ComponentHandle() = default;
    /// A handle on component; stale at once when the component is already destroyed.
    explicit ComponentHandle(T& component)
        : _target(&component), _life(static_cast<Component&>(component).LifeToken()) {}
    /// The same component seen through one of its bases.
    template <class U>
    requires std::is_convertible_v<U*, T*> ComponentHandle(const ComponentHandle<U>& other)
        : _target(other._target), _life(other._life) {}

    /// True while the component exists.
    bool IsAlive() const { return _target != nullptr && !_life.expired(); }
    explicit operator bool() const { return IsAlive(); }
    /// The component, or nullptr once it is gone.
    T* Get() const { return IsAlive() ? _target : nullptr; }
    /// The component; only while IsAlive.
    T* operator->() const {
        assert(IsAlive());
        return _target;
    }

    /// fn wrapped so that it does nothing once the component is gone: for a callback handed to
    /// code that knows nothing of components (a service's answer, a popup's close callback).
    template <class Fn>
    auto Guard(Fn fn) const {
        return [self = *this, fn = std::move(fn)](auto&&... args) mutable {
            if (self.IsAlive()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    template <class>
    friend class ComponentHandle;

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace ringfort
