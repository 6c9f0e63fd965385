/*
 * Finds one device that can vibrate and drives it until the object is destroyed. Open starts the
 * SDL subsystems, tries haptic devices before controllers, and gives the chosen handle to an
 * SdlHaptics, which then owns it. Exactly one of the two handles is non-null, so Rumble reaches a
 * single device. The destructor closes that handle before it releases the subsystems.
 */
#include "engine/platform/SdlHaptics.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace ringfort {

namespace {

_SDL_Haptic* OpenRumbleHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        // Opened but unable to rumble: it is closed here because nothing else will own the handle.
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

_SDL_GameController* OpenRumbleController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        // A zero-length rumble asks whether the pad can rumble at all without moving it.
        if (SDL_GameControllerRumble(controller, 0, 0, 0) == 0) return controller;
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlHaptics> SdlHaptics::Open() {
    const Uint32 subsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
    if (SDL_InitSubSystem(subsystems) != 0) return nullptr;
    if (SDL_Haptic* haptic = OpenRumbleHaptic())
        return std::unique_ptr<SdlHaptics>(new SdlHaptics(haptic, nullptr, subsystems));
    if (SDL_GameController* controller = OpenRumbleController())
        return std::unique_ptr<SdlHaptics>(new SdlHaptics(nullptr, controller, subsystems));
    // Balances the SDL_InitSubSystem above, as SDL counts these calls; after a success the
    // destructor does it.
    SDL_QuitSubSystem(subsystems);
    return nullptr;
}

SdlHaptics::~SdlHaptics() {
    if (_haptic) SDL_HapticClose(_haptic);
    if (_controller) SDL_GameControllerClose(_controller);
    SDL_QuitSubSystem(_subsystems);
}

void SdlHaptics::Rumble(float strength, int milliseconds) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    // A negative time would turn into a huge unsigned one in the casts below.
    milliseconds = std::max(0, milliseconds);
    if (_haptic) SDL_HapticRumblePlay(_haptic, strength, static_cast<Uint32>(milliseconds));
    // The clamp keeps this within 16 bits: 1.0 gives 65535, 0.5 gives 32767.
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    if (_controller) SDL_GameControllerRumble(_controller, motor, motor, static_cast<Uint32>(milliseconds));
}

}  // namespace ringfort
