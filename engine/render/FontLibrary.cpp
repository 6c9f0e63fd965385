#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace ringfort {

namespace {

// SDL_ttf keeps one FreeType library for the process: starting it and opening or closing faces
// must not overlap between threads (each face is then used by its own thread only).
std::mutex& TypefaceLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

FontLibrary::FontLibrary() {
    std::lock_guard lock(TypefaceLock());
    _ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!_ttfReady) std::fprintf(stderr, "Fonts: SDL_ttf could not start: %s\n", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    std::lock_guard lock(TypefaceLock());
    _fonts.clear();
    // SDL_ttf is left for the process to end: other threads' libraries may still use it.
}

FontLibrary& FontLibrary::Default() {
    static thread_local FontLibrary library;
    return library;
}

int FontLibrary::Bucket(float pixelSize) {
    int size = static_cast<int>(std::ceil(std::max(1.0f, pixelSize) - 0.01f));
    if (size <= 32) return size;
    return std::min(512, (size + 3) / 4 * 4);
}

Font* FontLibrary::Get(int bucketSize, bool bold) {
    auto key = std::make_pair(bucketSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second.get();
    if (!_ttfReady) return nullptr;
    std::lock_guard lock(TypefaceLock());
    TTF_Font* handle = TTF_OpenFont(bold ? BOLD_PATH : REGULAR_PATH, bucketSize);
    if (!handle) {
        if (!_warned)
            std::fprintf(stderr, "Fonts: cannot open %s: %s\n", bold ? BOLD_PATH : REGULAR_PATH, TTF_GetError());
        _warned = true;
        return nullptr;
    }
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    auto& slot = _fonts[key];
    slot = std::make_unique<Font>(handle);
    return slot.get();
}

bool FontLibrary::Available() { return Get(16, false) != nullptr; }

}  // namespace ringfort
