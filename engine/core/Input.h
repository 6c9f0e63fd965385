#pragma once

#include "engine/core/InputState.h"
#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>

namespace ringfort {

/// Keys the game reads (developer keys and the few it handles).
enum class Key : std::uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Count
};

/// The per-frame keyboard and pointer state of this thread's engine. The platform feeds it from
/// its events; components query it. One pointer at a time (mouse or first touch), in window
/// pixels with y down. With no engine on the thread nothing reads as held and feeding aborts.
class Input {
public:
    /// True while the key is held.
    static bool GetKey(Key key) { return Reading().Held[Index(key)]; }
    /// True only in the frame the key went down.
    static bool GetKeyDown(Key key) { return Reading().Down[Index(key)]; }
    /// True when a hardware keyboard is attached.
    static bool HasHardwareKeyboard() { return Reading().HasKeyboard; }
    static void SetHasHardwareKeyboard(bool has) { Writing().HasKeyboard = has; }
    /// True when the keys that hand out currencies, cash or waves may act: a keyboard is attached
    /// and the program was started for development (every desktop player has a keyboard).
    static bool DeveloperKeysActive() { return HasHardwareKeyboard() && _developerKeys; }
    /// How the program was started, so it holds for every engine this thread makes.
    static void SetDeveloperKeys(bool allowed) { _developerKeys = allowed; }

    /// Pointer position in window pixels (origin top-left).
    static Vec2 PointerPosition() { return Reading().Pointer; }
    static bool PointerHeld() { return Reading().PointerHeld; }
    static bool PointerPressedThisFrame() { return Reading().PointerPressed; }
    static bool PointerReleasedThisFrame() { return Reading().PointerReleased; }

    /// Platform side: a key went down or up.
    static void FeedKey(Key key, bool down);
    /// Platform side: the pointer moved, went down or up.
    static void FeedPointerMove(Vec2 position) { Writing().Pointer = position; }
    static void FeedPointerButton(Vec2 position, bool down);
    /// Engine side: clears the one-frame flags after a frame.
    static void EndFrame();
    /// Releases every key and the pointer.
    static void Reset();

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static const InputState& Reading();
    static InputState& Writing();

    static inline thread_local bool _developerKeys = false;

    static_assert(static_cast<std::size_t>(Key::Count) <= InputState::KEY_COUNT);
};

}  // namespace ringfort
