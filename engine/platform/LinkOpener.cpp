#include "engine/platform/LinkOpener.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace ringfort {

bool LinkOpener::Open(const std::string& url) {
    _last = url;
    if (_handler) return _handler(url);
    // A headless run has no desktop session to hand the link to.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace ringfort
