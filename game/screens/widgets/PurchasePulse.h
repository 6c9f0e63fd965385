#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace ringfort {

class Node;

/// What a purchase looks, sounds and feels like: the bought thing's button swells and settles
/// back while the purchase sound plays (and a light tap of the haptic device, where there is
/// one), so the player sees where the money went. A purchase during
/// the pulse starts it again from the button's resting size.
class PurchasePulse : public Component {
public:
    /// Size at the top of the swell, relative to the resting size.
    static constexpr float PEAK_SCALE = 1.15f;
    /// Seconds to swell; as long again to settle.
    static constexpr float SWELL_SECONDS = 0.09f;

    /// Pulses node (its pulse is added on first use), plays the purchase sound and the light tap.
    static void Play(Node& node);

    /// Starts the pulse.
    void Pulse();
    /// True while the pulse runs.
    bool IsPulsing() const;

private:
    TweenPtr _tween;
    Vec2 _restScale{1.0f, 1.0f};
    bool _restKnown = false;
};

}  // namespace ringfort
