#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace ringfort {

/// A timeline of tweens and callbacks played as one tween. Each element gets a start time when
/// it is added; a tween added here leaves the runner and is driven by the sequence. Every frame
/// the sequence applies each element whose span the play head passes, in timeline order (a
/// callback at its time, a tween where the frame leaves it), so a long frame still leaves a short
/// element at its end value and fires the callbacks it crosses.
/// Its Duration() is the end of the timeline; its ease (Linear unless set) bends the timeline.
/// Completing or killing a sequence with Kill(true) jumps every element to its end without
/// running the callbacks inside; only the sequence's own OnComplete runs. Incremental loops of a
/// sequence play as Restart loops.
class Sequence : public Tween {
public:
    /// A new empty sequence, registered with the runner like any tween.
    static SequencePtr Create();

    /// Places tween at the current end of the timeline.
    Sequence& Append(TweenPtr tween);
    /// Append for a tween reached through a chain of setters.
    Sequence& Append(Tween& tween);
    /// Places tween at the start of the element appended (or inserted) last.
    Sequence& Join(TweenPtr tween);
    /// Join for a tween reached through a chain of setters.
    Sequence& Join(Tween& tween);
    /// Places tween at atTime seconds on the timeline.
    Sequence& Insert(float atTime, TweenPtr tween);
    /// Insert for a tween reached through a chain of setters.
    Sequence& Insert(float atTime, Tween& tween);
    /// Extends the timeline by seconds of nothing.
    Sequence& AppendInterval(float seconds);
    /// Calls callback when the play head reaches the current end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls callback when the play head reaches atTime.
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    /// Shifts everything placed so far later by seconds.
    Sequence& PrependInterval(float seconds);

    /// Number of tweens and callbacks on the timeline.
    std::size_t ElementCount() const { return _items.size(); }

    void Discard() override;
    void ReleaseCallbacks() override;
    bool IsBoundTo(const Node& node) const override;
    bool HasLostOwner() const override;

protected:
    Sequence();

    void Render(const RenderStep& step) override;
    void OnKilled() override;

private:
    struct Item {
        double Start;
        double Span;  // 0 for a callback
        TweenPtr Element;
        std::function<void()> Callback;
    };

    bool Adopt(const TweenPtr& tween);
    void Place(Item item);
    void RenderForward(const RenderStep& step);
    void RenderBackward(const RenderStep& step);
    bool EnterLoop(int loop, bool forward);
    void RenderLoopSegment(int loop, double from, double to, bool includeFrom, bool fire);
    double TimelineTime(int loop, double local) const;
    void ApplyRange(double from, double to, bool includeFrom, bool fire);
    static bool Touches(const Item& item, double from, double to, bool includeFrom);
    int LastLoop() const;

    std::vector<Item> _items;  // ordered by start; equal starts keep the order they were added
    double _lastStart = 0.0;
};

}  // namespace ringfort
