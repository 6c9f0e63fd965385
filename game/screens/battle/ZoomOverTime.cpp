#include "game/screens/battle/ZoomOverTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Node.h"
#include "game/screens/battle/BackgroundMaterial.h"
#include "game/rules/profile/VisualEffects.h"

#include <cmath>

namespace ringfort {

float ZoomOverTime::ScaleAt(double seconds) const {
    return static_cast<float>(std::exp(std::fmod(SpeedFactor * seconds, 10.0)));
}

void ZoomOverTime::Start() { _sceneLoadedAt = Time::RealtimeSinceStartup(); }

void ZoomOverTime::Update() {
    if (!Material || !Engine::IsPresentationShown()) return;
    // The switch can change while the battle runs (its settings popup), so it is asked every frame.
    const bool on = VisualEffects::BackgroundOn(Profile);
    Node& rings = Material->GetNode();
    if (rings.ActiveSelf() != on) rings.SetActive(on);
    if (on) Material->SetFloat("_Scale", ScaleAt(Time::RealtimeSinceStartup() - _sceneLoadedAt));
}

}  // namespace ringfort
