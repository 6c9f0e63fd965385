#pragma once

#include <string>

namespace ringfort {

/// Characters typed on the keyboard, from the platform's text input (keyboard layouts and input
/// methods applied), waiting for the focused input field to take them.
class TextEntry {
public:
    /// Platform side: text was typed (UTF-8). Kept only while a field wants text.
    static void Feed(const std::string& utf8);
    /// Takes everything typed since the last call.
    static std::string Take();
    /// Whether a field has the focus and wants typed text (the platform opens its text input).
    static bool Wanted() { return _wanted; }
    /// Field side: asks for typed text or stops; stopping drops what was not taken.
    static void SetWanted(bool wanted);

private:
    static inline std::string _pending;
    static inline bool _wanted = false;
};

}  // namespace ringfort
