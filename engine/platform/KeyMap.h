#pragma once

#include "engine/core/Input.h"

#include <cstdint>
#include <string>

namespace ringfort {

/// Translations into the engine's Key: from SDL key codes, and from key names in scripts.
class KeyMap {
public:
    /// The Key of an SDL key code, Key::None for keys the game does not read.
    static Key FromSdl(std::int32_t keycode);
    /// The Key of a name: a letter or digit, or Escape, Space, Return (Enter), Backspace, Tab,
    /// Left, Right, Up, Down, case-insensitive; Key::None when unknown.
    static Key FromName(const std::string& name);
};

}  // namespace ringfort
