#pragma once

#include "engine/core/ComponentHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ringfort {

class Node;
class Tween;
class Sequence;

using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

/// An animation of a value over time. A tween made by one of the factories is registered with
/// the running engine's TweenRunner and starts playing on the next frame by itself; it is
/// killed automatically once it completes. A tween added to a Sequence is driven by that
/// sequence from then on and ignores direct control (Kill, Pause, Play, Restart, Complete).
/// Configure a tween (ease, delay, loops) before adding it to a sequence.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Tolerance in seconds under which a position counts as a loop boundary or the end.
    static constexpr double TIME_EPSILON = 1e-6;
    /// The ease of a new value tween.
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // --- factories ---
    /// Tweens a float from `from` to `to` over duration seconds, handing each value to setter.
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> setter);
    /// Tweens a vector from `from` to `to`.
    static TweenPtr Vector(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
    /// Tweens a colour channel by channel from `from` to `to`.
    static TweenPtr Colour(Color from, Color to, float duration, std::function<void(Color)> setter);
    /// Tweens a float from whatever getter returns when the tween starts playing to `to`.
    static TweenPtr FloatTo(std::function<float()> getter, float to, float duration, std::function<void(float)> setter);
    /// Tweens a vector from getter's value at the start of play to `to`.
    static TweenPtr VectorTo(std::function<Vec2()> getter, Vec2 to, float duration, std::function<void(Vec2)> setter);
    /// Tweens a colour from getter's value at the start of play to `to`.
    static TweenPtr ColourTo(std::function<Color()> getter, Color to, float duration,
                             std::function<void(Color)> setter);
    /// A tween that changes nothing and only takes time (a wait, a gap in a sequence).
    static TweenPtr Interval(float duration);

    // --- settings ---
    /// Sets the curve of the progress (OutQuad unless set; Linear for sequences).
    Tween& SetEase(Ease ease);
    /// Waits this many seconds before the first loop starts (once, not per loop).
    Tween& SetDelay(float seconds);
    /// Plays loops times (-1: forever); each further loop restarts, plays back or continues.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// Runs after the last loop has ended (or when completed by Kill(true) / Complete).
    Tween& OnComplete(std::function<void()> callback);
    /// Runs every time the tween has applied a new value.
    Tween& OnUpdate(std::function<void()> callback);
    /// Runs when the tween is killed, whether it completed or not.
    Tween& OnKill(std::function<void()> callback);
    /// Binds the tween to a node: freeing the node kills the tween without completing it.
    Tween& SetOwner(const Node* owner);
    /// Binds the tween to a component: once the component is destroyed the tween is dropped
    /// without applying another value or running any callback (OnKill included).
    Tween& SetOwner(ComponentHandle<> owner);

    // --- control ---
    /// Stops the tween for good; with complete, first jumps to the end value and runs OnComplete.
    /// A tween that loops forever completes at the end of its current loop.
    void Kill(bool complete = false);
    /// Stops advancing; the elapsed time is kept.
    void Pause();
    /// Resumes advancing after Pause.
    void Play();
    /// Goes back to the start (delay included) and plays.
    void Restart();
    /// Jumps to the end, runs OnComplete and kills the tween (Kill(true)).
    void Complete();

    // --- state ---
    /// True until the tween is killed (by completing, Kill, its owner or its runner).
    bool IsActive() const { return !_killed; }
    /// True while active and not paused.
    bool IsPlaying() const { return !_killed && _playing; }
    /// True once the tween has reached its end.
    bool IsComplete() const { return _completed; }
    /// Seconds of one loop, or of all loops with includeLoops (infinite for endless loops).
    float Duration(bool includeLoops = false) const;
    /// Seconds played since the delay ended, all loops included.
    float Elapsed() const { return static_cast<float>(_position); }
    /// Seconds of delay before the first loop.
    float Delay() const { return static_cast<float>(_delay); }
    /// Loops to play (-1: forever).
    int Loops() const { return _loops; }
    /// The ease in use.
    Ease GetEase() const { return _ease; }
    /// The node the tween is bound to, or nullptr.
    const Node* Owner() const { return _owner; }

    // --- driven by the runner and by sequences ---
    /// Runner side: advances a free-standing tween by seconds of real time.
    void Advance(double seconds);
    /// Sequence side: true once a sequence drives this tween.
    bool IsNested() const { return _nested; }
    /// Sequence side: hands control of this tween to a sequence.
    void MarkNested() { _nested = true; }
    /// Sequence side: seconds this tween takes on a timeline (delay plus loops; one loop if endless).
    double Span() const;
    /// Sequence side: brings the tween to seconds since its place on a timeline began.
    void SeekSpan(double seconds, bool fireCallbacks);
    /// Sequence side: kills the tween even when nested (OnKill runs).
    void ForceKill();
    /// Runner side: drops the tween without running any callback (its engine went away).
    virtual void Discard();
    /// Runner side: frees the callbacks and targets of a killed tween.
    virtual void ReleaseCallbacks();
    /// Runner side: whether freeing node must kill this tween.
    virtual bool IsBoundTo(const Node& node) const { return _owner == &node; }
    /// True once a component this tween (or an element of it) is bound to has been destroyed.
    virtual bool HasLostOwner() const { return _boundToComponent && !_ownerComponent.IsAlive(); }
    /// Runner side: the frame in which the tween was registered (it starts in a later one).
    std::uint64_t RegisteredFrame() const { return _registeredFrame; }
    /// Runner side: records the frame of registration.
    void SetRegisteredFrame(std::uint64_t frame) { _registeredFrame = frame; }

protected:
    /// One move of the play head handed to Render.
    struct RenderStep {
        double From;         ///< previous position (seconds after the delay, all loops)
        double To;           ///< new position
        bool Fresh;          ///< first render since the start or a restart
        bool FireCallbacks;  ///< false while jumping or rewinding silently
    };

    explicit Tween(double duration);

    /// Registers a newly made tween with the running engine's runner (if an engine runs).
    static void Register(const TweenPtr& tween);

    /// Applies the state at step.To to the tween's target.
    virtual void Render(const RenderStep& step) {}
    /// Called once, when the tween first leaves its delay: capture start values here.
    virtual void OnStartup() {}
    /// Called when the tween is killed, before OnKill runs.
    virtual void OnKilled() {}

    /// Sets the seconds of one loop (sequences grow as elements are added).
    void SetLoopDuration(double seconds) { _duration = seconds; }
    double LoopDuration() const { return _duration; }
    bool LoopsForever() const { return _loops < 0; }
    LoopType GetLoopType() const { return _loopType; }
    bool IsKilledNow() const { return _killed; }
    /// Linear progress 0..1 within the loop at position (mirrored on backward yo-yo loops), and
    /// the loop's index; a position on a loop boundary belongs to the loop that ends there.
    double LoopProgress(double position, int& loop) const;

private:
    double FullDuration() const;
    void MoveTo(double position, bool fireCallbacks);
    void FinishAtEnd(bool fireCallbacks);
    void JumpToEnd();
    void KillNow();
    bool DiscardIfOwnerLost();
    static void Run(const std::function<void()>& callback);

    double _duration;
    double _delay = 0.0;
    double _delayElapsed = 0.0;
    double _position = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DEFAULT_EASE;
    const Node* _owner = nullptr;
    ComponentHandle<> _ownerComponent;
    bool _boundToComponent = false;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::function<void()> _onKill;
    std::uint64_t _registeredFrame = 0;
    bool _started = false;
    bool _fresh = true;
    bool _playing = true;
    bool _killed = false;
    bool _completed = false;
    bool _nested = false;
};

}  // namespace ringfort
