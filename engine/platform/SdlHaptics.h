#pragma once

#include "engine/core/HapticOutput.h"

#include <memory>

struct _SDL_Haptic;
struct _SDL_GameController;

namespace ringfort {

/// Vibration through SDL: the first haptic device that can rumble, else the first game
/// controller that can. Open gives none when the machine has neither.
class SdlHaptics : public HapticOutput {
public:
    /// The machine's rumble device, or nullptr when it has none.
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Rumble(float strength, int milliseconds) override;

private:
    SdlHaptics(_SDL_Haptic* haptic, _SDL_GameController* controller, unsigned subsystems)
        : _haptic(haptic), _controller(controller), _subsystems(subsystems) {}

    _SDL_Haptic* _haptic;
    _SDL_GameController* _controller;
    unsigned _subsystems;
};

}  // namespace ringfort
