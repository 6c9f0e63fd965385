#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace ringfort {

/// State the engine's upper layers keep per engine (physics worlds, pools, cameras, focus...):
/// at most one object of each type, made on first use and freed, newest first, by Clear or
/// with this store. The engine core owns the store without knowing those types.
class EngineLocals {
public:
    EngineLocals() = default;
    EngineLocals(const EngineLocals&) = delete;
    EngineLocals& operator=(const EngineLocals&) = delete;
    ~EngineLocals() { Clear(); }

    /// This store's T, made on first use.
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= _slots.size()) _slots.resize(slot + 1);
        if (!_slots[slot]) {
            _slots[slot] = Owned(new T(), Freer{[](void* object) { delete static_cast<T*>(object); }});
            _madeOrder.push_back(slot);
        }
        return *static_cast<T*>(_slots[slot].get());
    }

    /// Frees every object, the last made first.
    void Clear();

private:
    struct Freer {
        void (*Free)(void*) = nullptr;
        void operator()(void* object) const { Free(object); }
    };
    using Owned = std::unique_ptr<void, Freer>;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = _nextSlot.fetch_add(1);
        return slot;
    }

    static inline std::atomic<std::size_t> _nextSlot{0};  // numbers the types, shared by every engine
    std::vector<Owned> _slots;
    std::vector<std::size_t> _madeOrder;
};

}  // namespace ringfort
