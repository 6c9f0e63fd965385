#pragma once

#include <cstdint>
#include <memory>

namespace ringfort {

/// What a hook must offer so that a subscription can take its listener back.
class HookStateBase {
public:
    virtual ~HookStateBase() = default;
    /// Removes the listener with this id; safe while the hook is raising.
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

/// Owns one listener's place on a hook: destroying or resetting it unsubscribes.
/// Keep it as a member so a listener unsubscribes when it is destroyed.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HookStateBase> hook, std::uint64_t id) : _hook(std::move(hook)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _hook = std::move(other._hook);
            _id = other._id;
            other._id = 0;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Unsubscribes now (no effect when already unsubscribed or the hook is gone).
    void Reset() {
        if (_id != 0) {
            if (auto hook = _hook.lock()) hook->Unsubscribe(_id);
        }
        _hook.reset();
        _id = 0;
    }

    /// True while this subscription still holds a listener on a living hook.
    bool IsActive() const { return _id != 0 && !_hook.expired(); }

private:
    std::weak_ptr<HookStateBase> _hook;
    std::uint64_t _id = 0;
};

}  // namespace ringfort
