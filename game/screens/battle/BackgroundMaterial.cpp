/*
 * Draws six rings that drift outward as "_Scale" grows and wrap round without a visible jump.
 * Build creates the ring shapes first and then sets the scale once, which gives them their radius
 * and colour. Later writes of "_Scale" through SetFloat lay out the rings again, while other
 * properties are just stored. RingRadius reads the scale back from the stored values, so the value
 * has to be stored before the layout runs.
 */
#include "game/screens/battle/BackgroundMaterial.h"

#include "engine/core/Node.h"
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

constexpr int BACKGROUND_SORT_ORDER = -100;
constexpr float RING_THICKNESS = 0.05f;

}  // namespace

BackgroundMaterial& BackgroundMaterial::Build(Node& parent, Color colour) {
    Node* node = parent.CreateChild("BackgroundMaterial");
    auto* material = node->AddComponent<BackgroundMaterial>();
    material->RingColour = colour;
    for (int i = 0; i < RING_COUNT; ++i) {
        auto* ring = node->CreateChild("Ring" + std::to_string(i))->AddComponent<ShapeRenderer>();
        ring->Shape = ShapeKind::Ring;
        ring->Thickness = RING_THICKNESS;
        ring->SortOrder = BACKGROUND_SORT_ORDER;
        material->_rings.push_back(ring);
    }
    material->SetFloat("_Scale", 1.0f);
    return *material;
}

void BackgroundMaterial::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    if (name == "_Scale") ApplyScale();
}

float BackgroundMaterial::GetFloat(const std::string& name) const {
    auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

float BackgroundMaterial::RingRadius(int index) const {
    float scale = GetFloat("_Scale");
    // Only the fraction of steps counts: scales 1 and e^2 (about 7.39) both give phase 0 and the
    // same picture, while scale e gives 0.5 and puts ring 0 at about 0.71. Scales below 1, the
    // unset 0 included, count as 1.
    float steps = std::log(std::max(scale, 1.0f)) * STEPS_PER_CYCLE / 10.0f;
    float phase = steps - std::floor(steps);
    return InnerRadius * std::pow(RING_RATIO, static_cast<float>(index) + phase);
}

void BackgroundMaterial::ApplyScale() {
    float outer = InnerRadius * std::pow(RING_RATIO, static_cast<float>(RING_COUNT));
    for (int i = 0; i < static_cast<int>(_rings.size()); ++i) {
        float radius = RingRadius(i);
        _rings[i]->Radius = radius;
        // Rings fade in from the centre and out towards the edge, so none pops.
        float t = std::log(radius / InnerRadius) / std::log(outer / InnerRadius);
        Color colour = RingColour;
        // Here t equals (index + phase) / 6, so ring 3 at phase 0 has its full alpha, while ring 0
        // at phase 0 and ring 5 near phase 1 have almost none, which hides the wrap.
        colour.a *= std::sin(3.14159265f * std::clamp(t, 0.0f, 1.0f));
        _rings[i]->Colour = colour;
    }
}

}  // namespace ringfort
