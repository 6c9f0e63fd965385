#pragma once

#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>

namespace ringfort {

/// Keys the game reads (developer keys and the few it handles).
enum class Key : std::uint8_t {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, Count
};

/// The per-frame keyboard and pointer state. The platform feeds it from its events; components
/// query it. One pointer at a time (mouse or first touch), in window pixels with y down.
class Input {
public:
    /// True while the key is held.
    static bool GetKey(Key key) { return _held[Index(key)]; }
    /// True only in the frame the key went down.
    static bool GetKeyDown(Key key) { return _down[Index(key)]; }
    /// True when a hardware keyboard is attached.
    static bool HasHardwareKeyboard() { return _hasKeyboard; }
    static void SetHasHardwareKeyboard(bool has) { _hasKeyboard = has; }
    /// True when the keys that hand out currencies, cash or waves may act: a keyboard is attached
    /// and the program was started for development (every desktop player has a keyboard).
    static bool DeveloperKeysActive() { return _hasKeyboard && _developerKeys; }
    static void SetDeveloperKeys(bool allowed) { _developerKeys = allowed; }

    /// Pointer position in window pixels (origin top-left).
    static Vec2 PointerPosition() { return _pointer; }
    static bool PointerHeld() { return _pointerHeld; }
    static bool PointerPressedThisFrame() { return _pointerPressed; }
    static bool PointerReleasedThisFrame() { return _pointerReleased; }

    /// Platform side: a key went down or up.
    static void FeedKey(Key key, bool down);
    /// Platform side: the pointer moved, went down or up.
    static void FeedPointerMove(Vec2 position) { _pointer = position; }
    static void FeedPointerButton(Vec2 position, bool down);
    /// Engine side: clears the one-frame flags after a frame.
    static void EndFrame();
    /// Releases everything (a fresh engine).
    static void Reset();

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);

    static inline std::array<bool, KEY_COUNT> _held{};
    static inline std::array<bool, KEY_COUNT> _down{};
    static inline bool _hasKeyboard = true;
    static inline bool _developerKeys = false;
    static inline Vec2 _pointer{};
    static inline bool _pointerHeld = false;
    static inline bool _pointerPressed = false;
    static inline bool _pointerReleased = false;
};

}  // namespace ringfort
