/*
 * Builds steering objects from data records. CreateComposite fills a composite slot by slot; each
 * slot goes through CreateBehavior, which picks a builder by the record's Kind, and builders of
 * filtered behaviours call CreateFilter in turn. Tunable numbers are looked up by name, with the
 * new object's own initial value handed along as the fallback. Each call makes new objects, so two
 * slots with equal records do not share one.
 */
#include "game/systems/battle/flocking/FlockBehaviorFactory.h"

#include "game/systems/battle/flocking/AlignmentBehavior.h"
#include "game/systems/battle/flocking/AvoidanceBehavior.h"
#include "game/systems/battle/flocking/CohesionBehavior.h"
#include "game/systems/battle/flocking/CompositeBehavior.h"
#include "game/systems/battle/flocking/NoiseBehavior.h"
#include "game/systems/battle/flocking/PhysicsLayerFilter.h"
#include "game/systems/battle/flocking/RangedBehavior.h"
#include "game/systems/battle/flocking/SameFlockFilter.h"
#include "game/systems/battle/flocking/StayInRadiusBehavior.h"
#include "game/systems/battle/flocking/SteeredCohesionBehavior.h"
#include "game/systems/battle/flocking/TargetFollowBehavior.h"
#include "game/systems/battle/flocking/WanderingBehavior.h"
#include "game/rules/records/CompositeBehaviorData.h"

namespace ringfort {

namespace {

// An absent record leaves the slot null, which the composite skips when it sums.
void Slot(const std::optional<ringfort::FlockBehaviorData>& data, std::shared_ptr<FlockBehavior>& slot) {
    if (data) slot = FlockBehaviorFactory::CreateBehavior(*data);
}

// Without a filter record the behaviour keeps its null filter and sees every neighbour.
void TakeFilter(const ringfort::FlockBehaviorData& data, FilteredFlockBehavior& behavior) {
    if (data.Filter) behavior.filter = FlockBehaviorFactory::CreateFilter(*data.Filter);
}

std::shared_ptr<FlockBehavior> Alignment(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<AlignmentBehavior>();
    // The fallback is read from the fresh object, so the default lives in the behaviour's header
    // alone; for this radius that is 5. The key must match the record's spelling exactly, and the
    // other builders follow the same pattern.
    behavior->friendRadius = data.Value("friendRadius", behavior->friendRadius);
    TakeFilter(data, *behavior);
    return behavior;
}

std::shared_ptr<FlockBehavior> Avoidance(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<AvoidanceBehavior>();
    behavior->crowdRadius = data.Value("crowdRadius", behavior->crowdRadius);
    TakeFilter(data, *behavior);
    return behavior;
}

std::shared_ptr<FlockBehavior> Cohesion(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<CohesionBehavior>();
    behavior->coheseRadius = data.Value("coheseRadius", behavior->coheseRadius);
    behavior->cohesionMagnitude = data.Value("cohesionMagnitude", behavior->cohesionMagnitude);
    TakeFilter(data, *behavior);
    return behavior;
}

// The radius key here is cohesionRadius, while Cohesion above reads coheseRadius. Changing a
// record's Kind between the two therefore means renaming that key as well, or the radius falls
// back to its default.
std::shared_ptr<FlockBehavior> SteeredCohesion(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<SteeredCohesionBehavior>();
    behavior->cohesionRadius = data.Value("cohesionRadius", behavior->cohesionRadius);
    behavior->cohesionMagnitude = data.Value("cohesionMagnitude", behavior->cohesionMagnitude);
    TakeFilter(data, *behavior);
    return behavior;
}

// Does not call TakeFilter, so a filter in the record has no effect on this kind.
std::shared_ptr<FlockBehavior> Noise(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<NoiseBehavior>();
    behavior->noiseStrength = data.Value("noiseStrength", behavior->noiseStrength);
    return behavior;
}

std::shared_ptr<FlockBehavior> StayInRadius(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<StayInRadiusBehavior>();
    // Copied straight from the record with no fallback, unlike the named numbers below.
    behavior->center = data.Center;
    behavior->radius = data.Value("radius", behavior->radius);
    behavior->boundaryBuffer = data.Value("boundaryBuffer", behavior->boundaryBuffer);
    behavior->minPushStrength = data.Value("minPushStrength", behavior->minPushStrength);
    behavior->maxPushStrength = data.Value("maxPushStrength", behavior->maxPushStrength);
    behavior->pushExponent = data.Value("pushExponent", behavior->pushExponent);
    return behavior;
}

// Takes no filter from the record. On/off settings are read with Switch, numbers with Value.
std::shared_ptr<FlockBehavior> TargetFollow(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<TargetFollowBehavior>();
    behavior->chaseStrength = data.Value("chaseStrength", behavior->chaseStrength);
    behavior->addChaseJitter = data.Switch("addChaseJitter", behavior->addChaseJitter);
    behavior->chaseJitterAmount = data.Value("chaseJitterAmount", behavior->chaseJitterAmount);
    behavior->useDistanceWeighting = data.Switch("useDistanceWeighting", behavior->useDistanceWeighting);
    return behavior;
}

std::shared_ptr<FlockBehavior> Ranged(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<RangedBehavior>();
    behavior->chaseStrength = data.Value("chaseStrength", behavior->chaseStrength);
    behavior->retreatStrength = data.Value("retreatStrength", behavior->retreatStrength);
    behavior->useDistanceWeightingOnApproach =
        data.Switch("useDistanceWeightingOnApproach", behavior->useDistanceWeightingOnApproach);
    behavior->useDistanceWeightingOnRetreat =
        data.Switch("useDistanceWeightingOnRetreat", behavior->useDistanceWeightingOnRetreat);
    behavior->addJitter = data.Switch("addJitter", behavior->addJitter);
    behavior->jitterAmount = data.Value("jitterAmount", behavior->jitterAmount);
    // Unlike TargetFollow, this behaviour is a filtered one, so the record's filter decides which
    // neighbours it looks at.
    TakeFilter(data, *behavior);
    return behavior;
}

}  // namespace

// Weights are copied even when their slot has no record, and they replace the composite's initial
// values. An obstacleAvoidanceWeight of 1 in the data, for example, overrides the initial 3. A new
// slot needs its pair of lines here and an entry in the composite's sum.
std::shared_ptr<CompositeBehavior> FlockBehaviorFactory::CreateComposite(const ringfort::CompositeBehaviorData& data) {
    auto composite = std::make_shared<CompositeBehavior>();
    Slot(data.Alignment, composite->alignment);
    composite->alignmentWeight = data.AlignmentWeight;
    Slot(data.Avoidance, composite->avoidance);
    composite->avoidanceWeight = data.AvoidanceWeight;
    Slot(data.ObstacleAvoidance, composite->obstacleAvoidance);
    composite->obstacleAvoidanceWeight = data.ObstacleAvoidanceWeight;
    Slot(data.Noise, composite->noise);
    composite->noiseWeight = data.NoiseWeight;
    Slot(data.Cohesion, composite->cohesion);
    composite->cohesionWeight = data.CohesionWeight;
    Slot(data.StayInRadius, composite->stayInRadius);
    composite->stayInRadiusWeight = data.StayInRadiusWeight;
    Slot(data.TargetFollow, composite->targetFollow);
    composite->targetFollowWeight = data.TargetFollowWeight;
    Slot(data.Ranged, composite->ranged);
    composite->rangedWeight = data.RangedWeight;
    // Goes through CreateBehavior like the others, so the record's Kind and not the slot decides
    // which type is built.
    Slot(data.Wandering, composite->wandering);
    composite->wanderingWeight = data.WanderingWeight;
    return composite;
}

// Any kind may go into any slot. Composites have no kind of their own here, so they cannot be
// nested through the data. With no default label, a compiler that checks enum switches can point
// out a kind added without a case.
std::shared_ptr<FlockBehavior> FlockBehaviorFactory::CreateBehavior(const ringfort::FlockBehaviorData& data) {
    switch (data.Kind) {
        case FlockBehaviorKind::AlignmentBehavior:
            return Alignment(data);
        case FlockBehaviorKind::AvoidanceBehavior:
            return Avoidance(data);
        case FlockBehaviorKind::CohesionBehavior:
            return Cohesion(data);
        case FlockBehaviorKind::SteeredCohesionBehavior:
            return SteeredCohesion(data);
        case FlockBehaviorKind::NoiseBehavior:
            return Noise(data);
        case FlockBehaviorKind::StayInRadiusBehavior:
            return StayInRadius(data);
        case FlockBehaviorKind::WanderingBehavior:
            return CreateWandering(data);
        case FlockBehaviorKind::TargetFollowBehavior:
            return TargetFollow(data);
        case FlockBehaviorKind::RangedBehavior:
            return Ranged(data);
    }
    // Reached only when Kind holds none of the values above; the slot then stays empty.
    return nullptr;
}

// Returns the concrete type, so a caller that needs a WanderingBehavior gets one without a cast,
// whatever Kind the record has; CreateBehavior converts it to the base pointer. A filter in the
// record is not used.
std::shared_ptr<WanderingBehavior> FlockBehaviorFactory::CreateWandering(const ringfort::FlockBehaviorData& data) {
    auto behavior = std::make_shared<WanderingBehavior>();
    behavior->directionChangeInterval = data.Value("directionChangeInterval", behavior->directionChangeInterval);
    behavior->wanderStrength = data.Value("wanderStrength", behavior->wanderStrength);
    behavior->maxWanderRadius = data.Value("maxWanderRadius", behavior->maxWanderRadius);
    behavior->intervalVariance = data.Value("intervalVariance", behavior->intervalVariance);
    behavior->jitterAmount = data.Value("jitterAmount", behavior->jitterAmount);
    return behavior;
}

// Tests for one kind and treats everything else as SameFlockFilter, so a new filter kind must get
// its own branch before the last return.
std::shared_ptr<ContextFilter> FlockBehaviorFactory::CreateFilter(const ringfort::ContextFilterData& data) {
    if (data.Kind == ContextFilterKind::PhysicsLayerFilter) {
        auto filter = std::make_shared<PhysicsLayerFilter>();
        // Conversion to unsigned wraps modulo 2^32, so a mask of -1 becomes 0xFFFFFFFF with all 32
        // bits set.
        filter->mask = static_cast<std::uint32_t>(data.Mask);
        return filter;
    }
    return std::make_shared<SameFlockFilter>();
}

}  // namespace ringfort
