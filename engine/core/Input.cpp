#include "engine/core/Input.h"

namespace ringfort {

void Input::FeedKey(Key key, bool down) {
    std::size_t i = Index(key);
    if (down && !_held[i]) _down[i] = true;
    _held[i] = down;
}

void Input::FeedPointerButton(Vec2 position, bool down) {
    _pointer = position;
    if (down && !_pointerHeld) _pointerPressed = true;
    if (!down && _pointerHeld) _pointerReleased = true;
    _pointerHeld = down;
}

void Input::EndFrame() {
    _down.fill(false);
    _pointerPressed = false;
    _pointerReleased = false;
}

void Input::Reset() {
    _held.fill(false);
    _down.fill(false);
    _pointerHeld = _pointerPressed = _pointerReleased = false;
    _pointer = {};
}

}  // namespace ringfort
