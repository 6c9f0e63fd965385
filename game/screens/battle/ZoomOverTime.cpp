#include "game/screens/battle/ZoomOverTime.h"

#include "engine/core/Time.h"
#include "game/screens/battle/BackgroundMaterial.h"

#include <cmath>

namespace ringfort {

float ZoomOverTime::ScaleAt(double seconds) const {
    return static_cast<float>(std::exp(std::fmod(SpeedFactor * seconds, 10.0)));
}

void ZoomOverTime::Start() { _sceneLoadedAt = Time::RealtimeSinceStartup(); }

void ZoomOverTime::Update() {
    if (Material) Material->SetFloat("_Scale", ScaleAt(Time::RealtimeSinceStartup() - _sceneLoadedAt));
}

}  // namespace ringfort
