/*
 * Turns SDL key codes and script names into the engine's Key by one scheme: letters and digits are
 * computed as a distance from the start of their run, the rest are looked up singly. Input that
 * matches nothing ends as Key::None.
 */
#include "engine/platform/KeyMap.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace ringfort {

namespace {

// Right only while Key lists A to Z and Num0 to Num9 in order without gaps: SDLK_c is 2 past
// SDLK_a and so lands on A + 2.
Key Offset(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

}  // namespace

Key KeyMap::FromSdl(std::int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return Offset(Key::A, keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return Offset(Key::Num0, keycode - SDLK_0);
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

Key KeyMap::FromName(const std::string& name) {
    std::string lower = name;
    // Taken as unsigned char because std::tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return Offset(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return Offset(Key::Num0, lower[0] - '0');
    // Entries must be lower case, since the name is lowered before the lookup.
    static const std::map<std::string, Key> NAMED = {
        {"escape", Key::Escape}, {"esc", Key::Escape},   {"space", Key::Space},
        {"return", Key::Return}, {"enter", Key::Return}, {"backspace", Key::Backspace},
        {"tab", Key::Tab},       {"left", Key::Left},    {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down}};
    auto it = NAMED.find(lower);
    return it == NAMED.end() ? Key::None : it->second;
}

}  // namespace ringfort
