#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <map>
#include <string>
#include <vector>

namespace ringfort {

class Node;
class ShapeRenderer;

/// The battle background's material: named float properties, of which "_Scale" zooms a field of
/// faint rings outward from the arena centre (seamless: the pattern repeats as the scale grows).
class BackgroundMaterial : public Component {
public:
    /// Rings drawn at once, each RING_RATIO times the radius of the one inside it.
    static constexpr int RING_COUNT = 6;
    static constexpr float RING_RATIO = 2.0f;
    /// Ring steps per e-fold of the scale over the zoom's whole cycle (ln e^10 = 10).
    static constexpr float STEPS_PER_CYCLE = 5.0f;

    float InnerRadius = 0.5f;
    Color RingColour;

    /// Builds the material and its rings under parent, drawn below the arena.
    static BackgroundMaterial& Build(Node& parent, Color colour);

    void SetFloat(const std::string& name, float value);
    /// The property's value, or 0 when never set.
    float GetFloat(const std::string& name) const;
    /// The radius of ring index for the current "_Scale".
    float RingRadius(int index) const;

private:
    void ApplyScale();

    std::map<std::string, float> _floats;
    std::vector<ShapeRenderer*> _rings;
};

}  // namespace ringfort
