#pragma once

#include "engine/core/ComponentHandle.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace ringfort {

/// A multicast callback owned by the class that raises it (the signal half); listeners
/// connect through Subscribe and are called in subscription order.
template <class... Args>
class Hook {
public:
    using Listener = std::function<void(Args...)>;

    Hook() : _state(std::make_shared<State>()) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    /// Adds a listener; it stays until the returned subscription is destroyed or reset.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        std::uint64_t id = ++_state->NextId;
        _state->Entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Subscription(_state, id);
    }
    /// Subscribe, bound to a component: once it is destroyed the listener is never called again
    /// and leaves the hook, even while the subscription is still held somewhere.
    [[nodiscard]] Subscription Subscribe(ComponentHandle<> component, Listener listener) {
        Subscription subscription = Subscribe(std::move(listener));
        _state->Entries.back().Bound = std::move(component);
        _state->Entries.back().BoundToComponent = true;
        return subscription;
    }

    /// Calls every listener present when the raise began, in subscription order. Listeners that
    /// unsubscribe during the raise are skipped from then on; listeners added during it wait
    /// for the next raise.
    void Raise(Args... args) {
        auto state = _state;  // keeps the state alive if a listener destroys the hook's owner
        std::size_t count = state->Entries.size();
        ++state->RaiseDepth;
        for (std::size_t i = 0; i < count; ++i) {
            if (state->Entries[i].Id == 0) continue;
            if (!state->Entries[i].Wanted()) {
                state->Entries[i].Id = 0;
                continue;
            }
            // Held by a shared pointer: a listener may subscribe others and grow the vector.
            std::shared_ptr<Listener> listener = state->Entries[i].Callback;
            (*listener)(args...);
        }
        if (--state->RaiseDepth == 0) state->Compact();
    }

    /// True when at least one listener is subscribed.
    bool HasListeners() const {
        for (const auto& entry : _state->Entries)
            if (entry.Id != 0 && entry.Wanted()) return true;
        return false;
    }

    /// Number of subscribed listeners (those bound to a destroyed component no longer count).
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& entry : _state->Entries)
            if (entry.Id != 0 && entry.Wanted()) ++n;
        return n;
    }

    /// Drops every listener (their subscriptions become inactive).
    void Clear() {
        for (auto& entry : _state->Entries) entry.Id = 0;
        if (_state->RaiseDepth == 0) _state->Compact();
    }

private:
    struct Entry {
        std::uint64_t Id;
        std::shared_ptr<Listener> Callback;
        ComponentHandle<> Bound{};
        bool BoundToComponent = false;

        /// False once the component it is bound to is gone.
        bool Wanted() const { return !BoundToComponent || Bound.IsAlive(); }
    };

    struct State final : HookStateBase {
        std::vector<Entry> Entries;
        std::uint64_t NextId = 0;
        int RaiseDepth = 0;

        void Unsubscribe(std::uint64_t id) override {
            for (auto& entry : Entries) {
                if (entry.Id == id) {
                    entry.Id = 0;
                    break;
                }
            }
            if (RaiseDepth == 0) Compact();
        }

        void Compact() {
            std::erase_if(Entries, [](const Entry& entry) { return entry.Id == 0; });
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace ringfort
