/*
 * Computes a tween's value for each render step and passes it to the setter. OnStartup fixes the
 * start value, Render eases between both ends and adds whole-loop offsets, and ReleaseCallbacks
 * ends all output by emptying the setter.
 */
#include "engine/tween/ValueTween.h"

#include "engine/tween/Easing.h"

namespace ringfort {

namespace {

// Written as a*(1-e) + b*e so that e = 0 and e = 1 give a and b exactly.
float Mix(float a, float b, float e) { return a * (1.0f - e) + b * e; }
// Nothing is clamped: with ends 0 and 100, an eased 1.1 gives 110.
Vec2 Mix(Vec2 a, Vec2 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)}; }
Color Mix(Color a, Color b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

// The change of `loops` whole loops, for incremental loops.
float Offset(float a, float b, float loops) { return (b - a) * loops; }
Vec2 Offset(Vec2 a, Vec2 b, float loops) { return (b - a) * loops; }
Color Offset(Color a, Color b, float loops) {
    return {(b.r - a.r) * loops, (b.g - a.g) * loops, (b.b - a.b) * loops, (b.a - a.a) * loops};
}

float Plus(float a, float b) { return a + b; }
Vec2 Plus(Vec2 a, Vec2 b) { return a + b; }
Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace

template <class T>
ValueTween<T>::ValueTween(T from, T to, float duration, std::function<void(T)> setter)
    : Tween(duration), _from(from), _to(to), _setter(std::move(setter)) {}

// The end value fills _from until OnStartup reads the getter, so From() returns the end before
// then.
template <class T>
ValueTween<T>::ValueTween(std::function<T()> getter, T to, float duration, std::function<void(T)> setter)
    : Tween(duration), _from(to), _to(to), _getter(std::move(getter)), _setter(std::move(setter)) {}

template <class T>
void ValueTween<T>::OnStartup() {
    if (_getter) _from = _getter();
}

template <class T>
void ValueTween<T>::Render(const RenderStep& step) {
    if (!_setter) return;
    int loop = 0;
    float eased = Easing::Evaluate(GetEase(), static_cast<float>(LoopProgress(step.To, loop)));
    T value = Mix(_from, _to, eased);
    // Each finished loop shifts the range by its full length: from 10 to 30, halfway through loop
    // index 2, the mix is 20, the offset 40 and the result 60.
    if (GetLoopType() == LoopType::Incremental && loop > 0)
        value = Plus(value, Offset(_from, _to, static_cast<float>(loop)));
    std::function<void(T)> setter = _setter;  // the setter may end up killing this tween
    setter(value);
}

template <class T>
void ValueTween<T>::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    _getter = nullptr;
    _setter = nullptr;
}

// The template bodies are visible only here, so another value type needs its own line here as well
// as Mix, Offset and Plus overloads.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Color>;

}  // namespace ringfort
