#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace ringfort {

/// A tween of one value (float, Vec2 or Color) between a start and an end, handed to a setter.
/// The start is either fixed or read from a getter when the tween starts playing. Made through
/// the factories of Tween.
template <class T>
class ValueTween : public Tween {
public:
    /// From a fixed start value.
    ValueTween(T from, T to, float duration, std::function<void(T)> setter);
    /// From the getter's value at the start of play.
    ValueTween(std::function<T()> getter, T to, float duration, std::function<void(T)> setter);

    /// The start value (the captured one once started from a getter).
    T From() const { return _from; }
    /// The end value of the first loop.
    T To() const { return _to; }

    void ReleaseCallbacks() override;

protected:
    void OnStartup() override;
    void Render(const RenderStep& step) override;

private:
    T _from;
    T _to;
    std::function<T()> _getter;
    std::function<void(T)> _setter;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Color>;

}  // namespace ringfort
