/*
 * Reads flock controllers and composite behaviours from JSON, collecting problems in the shared
 * reader so that one pass can report several. A composite hands each named slot to ReadSlot, which
 * reads the weight and passes the body to ReadBehavior; a controller calls ReadBehavior directly
 * for its optional fallback. The behaviour's kind decides which keys are accepted. Each level sets
 * the reader's record label before its checks, and nested reads change that label, so the order of
 * checks and nested calls matters.
 */
#include "game/rules/loading/FlockDataParser.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ringfort {

namespace {

// What a behaviour class lets the data set.
struct BehaviorFields {
    // Views of string literals, which stay valid after FieldsOf returns.
    std::vector<std::string_view> Numbers;
    std::vector<std::string_view> Switches;
    bool Filtered = false;
    bool HasCenter = false;
};

// Each braced list gives the number fields, the switches, whether a filter is allowed and whether
// a centre is. A field added to a kind must be named here, or ReadBehavior rejects it in the data.
BehaviorFields FieldsOf(FlockBehaviorKind kind) {
    switch (kind) {
        case FlockBehaviorKind::AlignmentBehavior:
            return {{"friendRadius"}, {}, true, false};
        case FlockBehaviorKind::AvoidanceBehavior:
            return {{"crowdRadius"}, {}, true, false};
        case FlockBehaviorKind::CohesionBehavior:
            return {{"coheseRadius", "cohesionMagnitude"}, {}, true, false};
        case FlockBehaviorKind::SteeredCohesionBehavior:
            return {{"cohesionRadius", "cohesionMagnitude"}, {}, true, false};
        case FlockBehaviorKind::RangedBehavior:
            return {{"retreatStrength", "jitterAmount", "chaseStrength"},
                    {"useDistanceWeightingOnRetreat", "addJitter", "useDistanceWeightingOnApproach"},
                    true,
                    false};
        case FlockBehaviorKind::NoiseBehavior:
            return {{"noiseStrength"}, {}, false, false};
        case FlockBehaviorKind::StayInRadiusBehavior:
            return {
                {"radius", "boundaryBuffer", "minPushStrength", "maxPushStrength", "pushExponent"}, {}, false, true};
        case FlockBehaviorKind::TargetFollowBehavior:
            return {{"chaseStrength", "chaseJitterAmount"}, {"addChaseJitter", "useDistanceWeighting"}, false, false};
        case FlockBehaviorKind::WanderingBehavior:
            return {
                {"directionChangeInterval", "wanderStrength", "maxWanderRadius", "intervalVariance", "jitterAmount"},
                {},
                false,
                false};
    }
    // A value outside the cases accepts no fields at all.
    return {};
}

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The slot names a composite may use. A new slot needs an entry here and its own ReadSlot call:
// without the entry it is reported as unknown, without the call it is accepted but never read.
constexpr std::array<std::string_view, 9> SLOT_NAMES{"alignment",    "avoidance", "obstacleAvoidance",
                                                     "noise",        "cohesion",  "stayInRadius",
                                                     "targetFollow", "ranged",    "wandering"};

}  // namespace

FlockBehaviorData FlockDataParser::ReadBehavior(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    FlockBehaviorData behavior;
    // The controller passes its fallback on without checking its type, so a value that is not an
    // object is caught here and a default behaviour returned.
    if (!record.is_object()) {
        _reader.AddError("", "a behaviour must be an object");
        return behavior;
    }
    // Read ahead of the loop because the kind determines how every other key is judged, wherever
    // it stands in the record.
    behavior.Kind = _parser.ReadEnum(record, "Kind", FlockBehaviorKind::NoiseBehavior);
    BehaviorFields fields = FieldsOf(behavior.Kind);
    // Only keys present in the data are visited. A field left out is not an error; it simply has
    // no entry in Values or Switches.
    for (const auto& [key, value] : record.items()) {
        if (key == "Kind") continue;
        // The kind is part of the condition, so a Filter on a kind without one, such as
        // NoiseBehavior, falls through to the error at the end.
        if (key == "Filter" && fields.Filtered)
            behavior.Filter = ReadFilter(value);
        else if (key == "center" && fields.HasCenter) {
            // The size is tested before the elements are looked at, and both must be numbers
            // before they are converted. On a wrong shape Center keeps its default.
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                _reader.AddError(key, "expected [x, y]");
            else
                behavior.Center = {value[0].get<float>(), value[1].get<float>()};
        } else if (Contains(fields.Numbers, key))
            behavior.Values[key] = _reader.Require<float>(record, key);
        else if (Contains(fields.Switches, key))
            behavior.Switches[key] = _reader.Require<bool>(record, key);
        else
            _reader.AddError(key, "not a field of " + std::string(EnumName(behavior.Kind)));
    }
    return behavior;
}

ContextFilterData FlockDataParser::ReadFilter(const Json& record) {
    ContextFilterData filter;
    // Mask is accepted by name for every kind here; whether it fits the kind is decided below,
    // where it is required for a PhysicsLayerFilter and an error for the others.
    _parser.CheckFields(record, {"Kind", "Mask"});
    filter.Kind = _parser.ReadEnum(record, "Kind", ContextFilterKind::SameFlockFilter);
    if (filter.Kind == ContextFilterKind::PhysicsLayerFilter)
        filter.Mask = _reader.Require<int>(record, "Mask");
    else if (record.contains("Mask"))
        _reader.AddError("Mask", "only a PhysicsLayerFilter has a mask");
    return filter;
}

void FlockDataParser::ReadSlot(const Json& slots, std::string_view slot, const std::string& label,
                               std::optional<FlockBehaviorData>& behavior, float& weight) {
    auto found = slots.find(slot);
    // An absent slot is allowed: behavior stays empty and weight keeps the value it came with.
    if (found == slots.end()) return;
    std::string slotLabel = label + "." + std::string(slot);
    _reader.SetRecord(slotLabel);
    _parser.CheckFields(*found, {"Weight", "Behavior"});
    // The current weight is passed as the default, so the composite's own initial value applies
    // when the data gives none.
    weight = _reader.Optional<float>(*found, "Weight", weight);
    const Json* body = _reader.RequireObject(*found, "Behavior");
    // Without a usable body the slot stays empty, although its weight may already have been set.
    if (body) behavior = ReadBehavior(*body, slotLabel);
}

CompositeBehaviorData FlockDataParser::ReadCompositeBehavior(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    _parser.CheckFields(record, {"Name", "Slots"});
    CompositeBehaviorData composite;
    composite.Name = _reader.Require<std::string>(record, "Name");
    const Json* slots = _reader.RequireObject(record, "Slots");
    if (!slots) return composite;
    // ReadSlot looks up known names only, so a misspelt slot would go unnoticed without this pass.
    // It runs before the slots are read, while the reader's record is still the composite.
    for (const auto& [key, value] : slots->items())
        if (std::find(SLOT_NAMES.begin(), SLOT_NAMES.end(), key) == SLOT_NAMES.end())
            _reader.AddError("Slots", "unknown slot \"" + key + "\"");
    ReadSlot(*slots, "alignment", label, composite.Alignment, composite.AlignmentWeight);
    ReadSlot(*slots, "avoidance", label, composite.Avoidance, composite.AvoidanceWeight);
    ReadSlot(*slots, "obstacleAvoidance", label, composite.ObstacleAvoidance, composite.ObstacleAvoidanceWeight);
    ReadSlot(*slots, "noise", label, composite.Noise, composite.NoiseWeight);
    ReadSlot(*slots, "cohesion", label, composite.Cohesion, composite.CohesionWeight);
    ReadSlot(*slots, "stayInRadius", label, composite.StayInRadius, composite.StayInRadiusWeight);
    ReadSlot(*slots, "targetFollow", label, composite.TargetFollow, composite.TargetFollowWeight);
    ReadSlot(*slots, "ranged", label, composite.Ranged, composite.RangedWeight);
    ReadSlot(*slots, "wandering", label, composite.Wandering, composite.WanderingWeight);
    return composite;
}

FlockControllerData FlockDataParser::ReadFlockController(const Json& record, const std::string& label) {
    _reader.SetRecord(label);
    _parser.CheckFields(record, {"NeighborRadius", "MovementSmoothing", "AgentLayer", "WanderingBehavior"});
    FlockControllerData flock;
    flock.NeighborRadius = _reader.Optional<float>(record, "NeighborRadius", flock.NeighborRadius);
    flock.MovementSmoothing = _reader.Optional<float>(record, "MovementSmoothing", flock.MovementSmoothing);
    flock.AgentLayer = _reader.Optional<int>(record, "AgentLayer", flock.AgentLayer);
    // Checked after the default is applied, so it covers both sources. The value is reported but
    // not corrected, and reading goes on.
    if (flock.AgentLayer < 0 || flock.AgentLayer > 31)
        _reader.AddError("AgentLayer", "must be a physics layer from 0 to 31");
    auto wandering = record.find("WanderingBehavior");
    if (wandering != record.end()) {
        // This moves the reader's record to the nested label, so checks of the controller's own
        // fields belong above it.
        flock.WanderingBehavior = ReadBehavior(*wandering, label + ".WanderingBehavior");
        // ReadBehavior accepts any kind, so the restriction to wandering is made here; the error
        // is filed under the fallback's label.
        if (flock.WanderingBehavior->Kind != FlockBehaviorKind::WanderingBehavior)
            _reader.AddError("Kind", "the fallback must be a WanderingBehavior");
    }
    return flock;
}

}  // namespace ringfort
