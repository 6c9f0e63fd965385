#include "engine/platform/LinkOpener.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <iostream>

namespace ringfort {

bool LinkOpener::Open(const std::string& url) {
    _last = url;
    if (_handler) return _handler(url);
    // A headless run has no desktop session to hand the link to.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        // Said in the log so a headless run still shows which link the player asked for.
        std::cerr << "link: not opened without a desktop session: " << url << '\n';
        return false;
    }
    bool opened = SDL_OpenURL(url.c_str()) == 0;
    std::cerr << "link: " << (opened ? "opened " : "refused by the system: ") << url << '\n';
    return opened;
}

}  // namespace ringfort
