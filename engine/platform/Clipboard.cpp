#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace ringfort {

namespace {

bool SystemClipboardReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    _memory = text;
    return SystemClipboardReady() && SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::GetText() {
    if (!SystemClipboardReady()) return _memory;
    char* text = SDL_GetClipboardText();
    if (!text) return _memory;
    std::string copy(text);
    SDL_free(text);
    // SDL answers "" both for an empty clipboard and for one it cannot read; the memory copy is
    // what this process put there, so it is the better answer while the system has nothing.
    return copy.empty() ? _memory : copy;
}

}  // namespace ringfort
