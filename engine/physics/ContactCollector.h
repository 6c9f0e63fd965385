#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

namespace ringfort {

/// Records, during a step, the trigger contacts that began: pairs of collider ids in the order
/// Box2D reported them. Ids (not pointers) so that colliders gone before delivery are skipped.
class ContactCollector : public b2ContactListener {
public:
    /// One begun trigger contact.
    struct Pair {
        std::uint64_t A;
        std::uint64_t B;
    };

    void BeginContact(b2Contact* contact) override;

    /// The pairs recorded since the last Clear.
    const std::vector<Pair>& Pairs() const { return _pairs; }
    void Clear() { _pairs.clear(); }

private:
    std::vector<Pair> _pairs;
};

}  // namespace ringfort
