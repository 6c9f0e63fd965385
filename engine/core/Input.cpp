/*
 * Keeps the current engine's keyboard and pointer state: platform events feed held states and
 * one-frame edge flags, components read them during the frame, and Engine::Tick clears the flags
 * through EndFrame.
 */
#include "engine/core/Input.h"

#include "engine/core/Engine.h"

namespace ringfort {

const InputState& Input::Reading() {
    static const InputState untouched;
    Engine* engine = Engine::Current();
    return engine ? engine->GetInput() : untouched;
}

InputState& Input::Writing() { return Engine::Instance().GetInput(); }

void Input::FeedKey(Key key, bool down) {
    InputState& state = Writing();
    std::size_t i = Index(key);
    // A repeated down event for a held key sets no new Down; a key pressed and released within one
    // frame keeps Down true with Held false.
    if (down && !state.Held[i]) state.Down[i] = true;
    state.Held[i] = down;
}

void Input::FeedPointerButton(Vec2 position, bool down) {
    InputState& state = Writing();
    state.Pointer = position;
    if (down && !state.PointerHeld) state.PointerPressed = true;
    if (!down && state.PointerHeld) state.PointerReleased = true;
    state.PointerHeld = down;
}

void Input::EndFrame() {
    InputState& state = Writing();
    state.Down.fill(false);
    state.PointerPressed = false;
    state.PointerReleased = false;
}

void Input::Reset() {
    InputState& state = Writing();
    bool hasKeyboard = state.HasKeyboard;
    state = InputState{};
    state.HasKeyboard = hasKeyboard;
}

}  // namespace ringfort
