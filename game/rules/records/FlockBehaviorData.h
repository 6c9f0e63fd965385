#pragma once

#include "engine/math/Vec2.h"
#include "game/rules/records/EnumNames.h"

#include <map>
#include <optional>
#include <string>

namespace ringfort {

/// The steering behaviour classes a flock can use, named as the classes that compute them.
enum class FlockBehaviorKind {
    AlignmentBehavior,
    AvoidanceBehavior,
    CohesionBehavior,
    SteeredCohesionBehavior,
    RangedBehavior,
    NoiseBehavior,
    StayInRadiusBehavior,
    TargetFollowBehavior,
    WanderingBehavior,
};

template <>
struct EnumNames<FlockBehaviorKind> {
    static constexpr std::array<std::pair<FlockBehaviorKind, std::string_view>, 9> Entries{{
        {FlockBehaviorKind::AlignmentBehavior, "AlignmentBehavior"},
        {FlockBehaviorKind::AvoidanceBehavior, "AvoidanceBehavior"},
        {FlockBehaviorKind::CohesionBehavior, "CohesionBehavior"},
        {FlockBehaviorKind::SteeredCohesionBehavior, "SteeredCohesionBehavior"},
        {FlockBehaviorKind::RangedBehavior, "RangedBehavior"},
        {FlockBehaviorKind::NoiseBehavior, "NoiseBehavior"},
        {FlockBehaviorKind::StayInRadiusBehavior, "StayInRadiusBehavior"},
        {FlockBehaviorKind::TargetFollowBehavior, "TargetFollowBehavior"},
        {FlockBehaviorKind::WanderingBehavior, "WanderingBehavior"},
    }};
};

/// Neighbour filters of the filtered behaviours.
enum class ContextFilterKind {
    PhysicsLayerFilter,
    SameFlockFilter,
};

template <>
struct EnumNames<ContextFilterKind> {
    static constexpr std::array<std::pair<ContextFilterKind, std::string_view>, 2> Entries{{
        {ContextFilterKind::PhysicsLayerFilter, "PhysicsLayerFilter"},
        {ContextFilterKind::SameFlockFilter, "SameFlockFilter"},
    }};
};

/// A neighbour filter as data.
struct ContextFilterData {
    /// Which filter.
    ContextFilterKind Kind = ContextFilterKind::SameFlockFilter;
    /// Layer mask of a PhysicsLayerFilter (bit i = physics layer i).
    int Mask = 0;
};

/// One steering behaviour as data: its class and the parameters its data sets. A parameter the
/// data leaves out keeps the class's own default, so readers ask with that default.
struct FlockBehaviorData {
    /// Which behaviour class.
    FlockBehaviorKind Kind = FlockBehaviorKind::NoiseBehavior;
    /// Numeric parameters by field name ("friendRadius", "noiseStrength", ...).
    std::map<std::string, float, std::less<>> Values;
    /// On/off parameters by field name ("addJitter", "useDistanceWeightingOnRetreat", ...).
    std::map<std::string, bool, std::less<>> Switches;
    /// The `center` of a StayInRadiusBehavior.
    ringfort::Vec2 Center;
    /// The neighbour filter of a filtered behaviour; none keeps every neighbour.
    std::optional<ContextFilterData> Filter;

    /// The numeric parameter `name`, or `fallback` when the data does not set it.
    float Value(std::string_view name, float fallback) const {
        auto found = Values.find(name);
        return found == Values.end() ? fallback : found->second;
    }
    /// The on/off parameter `name`, or `fallback` when the data does not set it.
    bool Switch(std::string_view name, bool fallback) const {
        auto found = Switches.find(name);
        return found == Switches.end() ? fallback : found->second;
    }
};

}  // namespace ringfort
