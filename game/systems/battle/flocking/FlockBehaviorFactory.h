#pragma once

#include <memory>

namespace ringfort {
struct CompositeBehaviorData;
struct ContextFilterData;
struct FlockBehaviorData;

class CompositeBehavior;
class ContextFilter;
class FlockBehavior;
class WanderingBehavior;

/// Builds the steering objects from their data records; a parameter the data leaves out keeps
/// the class's own default.
class FlockBehaviorFactory {
public:
    /// A composite with every slot and weight of the record.
    static std::shared_ptr<CompositeBehavior> CreateComposite(const ringfort::CompositeBehaviorData& data);
    /// One behaviour of the record's kind.
    static std::shared_ptr<FlockBehavior> CreateBehavior(const ringfort::FlockBehaviorData& data);
    /// A wandering behaviour (the flock's fallback) from a record of that kind.
    static std::shared_ptr<WanderingBehavior> CreateWandering(const ringfort::FlockBehaviorData& data);
    /// One neighbour filter.
    static std::shared_ptr<ContextFilter> CreateFilter(const ringfort::ContextFilterData& data);
};

}  // namespace ringfort
