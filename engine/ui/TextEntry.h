#pragma once

#include <string>

namespace ringfort {

/// Characters typed on the keyboard, from the platform's text input (keyboard layouts and input
/// methods applied), waiting for the focused input field to take them; one queue per engine.
class TextEntry {
public:
    /// Platform side: text was typed (UTF-8). Kept only while a field wants text.
    static void Feed(const std::string& utf8);
    /// Takes everything typed since the last call.
    static std::string Take();
    /// Whether a field has the focus and wants typed text (the platform opens its text input).
    static bool Wanted();
    /// Field side: asks for typed text or stops; stopping drops what was not taken.
    static void SetWanted(bool wanted);

private:
    /// One engine's typed text.
    struct Queue {
        std::string Pending;
        bool Wanted = false;
    };
    static Queue& Current();
};

}  // namespace ringfort
