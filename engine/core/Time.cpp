/*
 * Reads time from the running engine's clock, or from a default-made Clock when no engine is
 * current, so callers need no check.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace ringfort {

const Clock& Time::Current() {
    static const Clock notStarted;
    Engine* engine = Engine::Current();
    return engine ? engine->GetClock() : notStarted;
}

float Time::DeltaTime() {
    const Clock& clock = Current();
    // Code shared by fixed and frame updates can use this one call.
    return clock.InFixedStep ? clock.FixedDeltaTime : clock.DeltaTime;
}

double Time::RealtimeSinceStartup() { return Current().RealtimeSinceStartup; }

float Time::FixedDeltaTime() { return Current().FixedDeltaTime; }

std::uint64_t Time::FrameCount() { return Current().FrameCount; }

}  // namespace ringfort
