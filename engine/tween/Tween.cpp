/*
 * Holds the clock and life cycle shared by all tweens: delay, position across loops, completion
 * and kill. Time enters through Advance for a free-standing tween or SeekSpan for a nested one,
 * and both end in MoveTo, which calls the virtual Render and then the callbacks. A free-standing
 * tween kills itself on reaching its end, while a nested one stays alive so that its sequence can
 * play it again. Since callbacks can kill the tween or drop references to it, state is updated
 * before they run and checked afterwards.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringfort {

Tween::Tween(double duration) : _duration(std::max(0.0, duration)) {}

void Tween::Register(const TweenPtr& tween) {
    // Without an engine the tween is still returned, but nothing advances it unless the caller or
    // a sequence does.
    if (Engine::HasInstance()) TweenRunner::Main().Add(tween);
}

TweenPtr Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    TweenPtr tween = std::make_shared<ValueTween<float>>(from, to, duration, std::move(setter));
    Register(tween);
    return tween;
}

TweenPtr Tween::Vector(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    TweenPtr tween = std::make_shared<ValueTween<Vec2>>(from, to, duration, std::move(setter));
    Register(tween);
    return tween;
}

TweenPtr Tween::Colour(Color from, Color to, float duration, std::function<void(Color)> setter) {
    TweenPtr tween = std::make_shared<ValueTween<Color>>(from, to, duration, std::move(setter));
    Register(tween);
    return tween;
}

TweenPtr Tween::FloatTo(std::function<float()> getter, float to, float duration, std::function<void(float)> setter) {
    TweenPtr tween = std::make_shared<ValueTween<float>>(std::move(getter), to, duration, std::move(setter));
    Register(tween);
    return tween;
}

TweenPtr Tween::VectorTo(std::function<Vec2()> getter, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    TweenPtr tween = std::make_shared<ValueTween<Vec2>>(std::move(getter), to, duration, std::move(setter));
    Register(tween);
    return tween;
}

TweenPtr Tween::ColourTo(std::function<Color()> getter, Color to, float duration, std::function<void(Color)> setter) {
    TweenPtr tween = std::make_shared<ValueTween<Color>>(std::move(getter), to, duration, std::move(setter));
    Register(tween);
    return tween;
}

TweenPtr Tween::Interval(float duration) {
    // The base class is used directly: its Render does nothing, so just time and callbacks remain.
    // make_shared cannot reach the protected constructor.
    TweenPtr tween{new Tween(duration)};
    tween->SetEase(Ease::Linear);
    Register(tween);
    return tween;
}

// --- settings ---

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    // Any negative count becomes -1, the mark for endless, and 0 becomes 1, so a tween plays at
    // least one loop.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = loopType;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

Tween& Tween::SetOwner(const Node* owner) {
    _owner = owner;
    return *this;
}

Tween& Tween::SetOwner(ComponentHandle<> owner) {
    _ownerComponent = std::move(owner);
    // The flag tells a tween that never had a component from one whose component is gone.
    _boundToComponent = true;
    return *this;
}

// --- control ---

void Tween::Kill(bool complete) {
    if (_killed || _nested || DiscardIfOwnerLost()) return;
    TweenPtr keepAlive = weak_from_this().lock();  // a callback may drop the last other reference
    if (complete) JumpToEnd();
    KillNow();
}

void Tween::Pause() {
    if (!_killed && !_nested) _playing = false;
}

void Tween::Play() {
    if (!_killed && !_nested) _playing = true;
}

void Tween::Restart() {
    if (_killed || _nested || DiscardIfOwnerLost()) return;
    TweenPtr keepAlive = weak_from_this().lock();
    if (_started && _position > 0.0) {
        double from = _position;
        _position = 0.0;
        // Render is called directly, not through MoveTo, so the rewind runs neither OnUpdate nor
        // the completion logic.
        Render({from, 0.0, false, false});
    }
    _position = 0.0;
    _delayElapsed = 0.0;
    _completed = false;
    // The next render counts as the first again, which lets a sequence run its callbacks at time
    // 0. _started stays set, so OnStartup is not repeated and the start value captured first is
    // kept.
    _fresh = true;
    _playing = true;
}

void Tween::Complete() { Kill(true); }

float Tween::Duration(bool includeLoops) const {
    if (includeLoops && LoopsForever()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(includeLoops ? FullDuration() : _duration);
}

// --- driven by the runner and by sequences ---

void Tween::Advance(double seconds) {
    if (DiscardIfOwnerLost() || !IsPlaying()) return;
    seconds = std::max(0.0, seconds);
    if (_delayElapsed < _delay) {
        _delayElapsed += seconds;
        if (_delayElapsed < _delay - TIME_EPSILON) return;
        // Time beyond the delay goes into play: with a delay of 0.5, 0.4 already waited and a step
        // of 0.3, the tween starts at 0.2.
        seconds = std::max(0.0, _delayElapsed - _delay);
        _delayElapsed = _delay;
    }
    TweenPtr keepAlive = weak_from_this().lock();
    MoveTo(_position + seconds, true);
}

double Tween::Span() const { return _delay + _duration * std::max(1, _loops); }

void Tween::SeekSpan(double seconds, bool fireCallbacks) {
    if (_killed) return;
    // A tween that has not started is left untouched during its delay, so its start value is
    // captured when the delay ends.
    if (seconds < _delay - TIME_EPSILON) {
        // Back inside the delay: show the start again, if it was ever left.
        if (_started && _position > 0.0) MoveTo(0.0, fireCallbacks);
        return;
    }
    MoveTo(std::max(0.0, seconds - _delay), fireCallbacks);
}

void Tween::ForceKill() {
    if (_killed) return;
    TweenPtr keepAlive = weak_from_this().lock();
    KillNow();
}

void Tween::Discard() {
    // Setting the flag first turns later Kill and ForceKill calls into no-ops, so neither OnKilled
    // nor OnKill runs.
    _killed = true;
    _playing = false;
    ReleaseCallbacks();
}

void Tween::ReleaseCallbacks() {
    _onComplete = nullptr;
    _onUpdate = nullptr;
    _onKill = nullptr;
}

// --- internals ---

double Tween::FullDuration() const {
    if (LoopsForever()) return std::numeric_limits<double>::infinity();
    return _duration * _loops;
}

double Tween::LoopProgress(double position, int& loop) const {
    if (_duration <= 0.0) {
        loop = LoopsForever() ? 0 : _loops - 1;
        return 1.0;
    }
    double epsilon = TIME_EPSILON / _duration;
    double q = position / _duration;
    double k = std::floor(q);
    double u = q - k;
    // With a duration of 2, position 4 gives k = 2 and u = 0, which becomes loop 1 at progress 1;
    // on a yo-yo that is mirrored to 0, back at the start. Position 0 has k = 0 and stays the
    // start of the first loop.
    if (u < epsilon && k > 0.0) {  // a boundary shows the end of the loop that finishes there
        k -= 1.0;
        u = 1.0;
    }
    if (!LoopsForever() && k >= _loops) {
        k = _loops - 1;
        u = 1.0;
    }
    if (1.0 - u < epsilon) u = 1.0;
    if (u < epsilon) u = 0.0;
    loop = static_cast<int>(k);
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) u = 1.0 - u;
    return u;
}

void Tween::MoveTo(double position, bool fireCallbacks) {
    double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    if (full - position < TIME_EPSILON) position = full;
    if (!_started) {
        // OnStartup must come before the first Render, which needs the start values captured
        // there.
        _started = true;
        OnStartup();
    }
    RenderStep step{_position, position, _fresh, fireCallbacks};
    // The step keeps the old position and freshness, so both fields can change before Render; a
    // callback run inside it then sees the new state.
    _position = position;
    _fresh = false;
    Render(step);
    if (_killed) return;
    if (fireCallbacks) Run(_onUpdate);
    if (_killed) return;
    if (position < full) {
        // Leaving the end clears the flag, so a nested tween can complete again in its sequence's
        // next loop. While it rests at the end, the flag prevents a second OnComplete.
        _completed = false;
    } else if (!_completed && fireCallbacks) {
        FinishAtEnd(true);
    }
}

void Tween::FinishAtEnd(bool fireCallbacks) {
    _completed = true;
    if (fireCallbacks) Run(_onComplete);
    // For a free-standing tween the kill follows whatever the callback did, even a Restart.
    if (!_nested) KillNow();
}

void Tween::JumpToEnd() {
    _delayElapsed = _delay;
    double target = FullDuration();
    if (LoopsForever()) {
        // An endless tween ends at the end of the loop it is in.
        double loops = _duration > 0.0 ? std::max(1.0, std::ceil(_position / _duration - TIME_EPSILON)) : 1.0;
        // An endless tween of duration 2 at position 5 gives ceil(2.5) = 3 loops and a target of
        // 6. At position 4 the tolerance keeps it at 4 instead of adding a loop.
        target = loops * _duration;
    }
    MoveTo(target, false);
    // The silent move never finishes the tween by itself, so OnComplete is run here, after the end
    // value has been applied.
    if (!_killed && !_completed) FinishAtEnd(true);
}

// Callers stop when this returns true, before a setter or callback can reach the destroyed
// component.
bool Tween::DiscardIfOwnerLost() {
    if (!HasLostOwner()) return false;
    Discard();
    return true;
}

void Tween::KillNow() {
    if (_killed) return;
    // The flag is set before any callback, so a Kill from inside OnKill returns at once. OnKilled
    // comes first, which means a sequence's elements run their OnKill before the sequence runs its
    // own.
    _killed = true;
    _playing = false;
    OnKilled();
    Run(_onKill);
}

void Tween::Run(const std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> copy = callback;  // the callback may replace or release itself
    copy();
}

}  // namespace ringfort
