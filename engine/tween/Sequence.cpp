/*
 * Plays child tweens and callbacks along one timeline by turning each move of the play head into
 * ranges of timeline time. Render picks a direction and splits the move at loop boundaries,
 * TimelineTime mirrors and eases the ends of each piece, and ApplyRange seeks the touched tweens
 * and runs the callbacks. Children are marked nested when added, so their lifetime follows the
 * sequence: killing or discarding it does the same to them. Callbacks may add items or kill the
 * sequence while it plays, so the loops work on copies and check for a kill.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Easing.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ringfort {

// The default OutQuad of a tween would bend the whole timeline, so a sequence starts out linear.
Sequence::Sequence() : Tween(0.0) { SetEase(Ease::Linear); }

SequencePtr Sequence::Create() {
    SequencePtr sequence{new Sequence()};
    Register(sequence);
    return sequence;
}

// --- building the timeline ---

Sequence& Sequence::Append(TweenPtr tween) {
    if (!Adopt(tween)) return *this;
    _lastStart = LoopDuration();
    // The braces evaluate left to right, so Span() is read before the pointer is moved away. The
    // span is stored here, and later changes to the tween's delay or loops do not shift the
    // timeline.
    Place({_lastStart, tween->Span(), std::move(tween), {}});
    return *this;
}

Sequence& Sequence::Append(Tween& tween) { return Append(tween.weak_from_this().lock()); }

// Joining leaves _lastStart alone, so several joins line up. After appending 2 seconds and joining
// 3 seconds at time 0, the timeline ends at 3 and the next Append starts there.
Sequence& Sequence::Join(TweenPtr tween) {
    if (!Adopt(tween)) return *this;
    Place({_lastStart, tween->Span(), std::move(tween), {}});
    return *this;
}

Sequence& Sequence::Join(Tween& tween) { return Join(tween.weak_from_this().lock()); }

Sequence& Sequence::Insert(float atTime, TweenPtr tween) {
    if (!Adopt(tween)) return *this;
    _lastStart = std::max(0.0, static_cast<double>(atTime));
    Place({_lastStart, tween->Span(), std::move(tween), {}});
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) { return Insert(atTime, tween.weak_from_this().lock()); }

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after an interval therefore starts together with the gap, not behind it.
    // AppendCallback, by contrast, leaves _lastStart as it was.
    _lastStart = LoopDuration();
    SetLoopDuration(LoopDuration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Place({LoopDuration(), 0.0, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Place({std::max(0.0, static_cast<double>(atTime)), 0.0, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    double shift = std::max(0.0f, seconds);
    for (Item& item : _items) item.Start += shift;
    _lastStart += shift;
    SetLoopDuration(LoopDuration() + shift);
    return *this;
}

bool Sequence::Adopt(const TweenPtr& tween) {
    // A dead sequence would never play or kill the tween, so it stays free-standing.
    if (!tween || tween.get() == this || tween->IsNested() || !tween->IsActive() || !IsActive()) return false;
    // From here on the tween's public controls do nothing; it moves through SeekSpan and dies
    // through ForceKill.
    tween->MarkNested();
    return true;
}

void Sequence::Place(Item item) {
    // upper_bound places the item after those with an equal start, which keeps the order of adding
    // that ApplyRange uses to break ties.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.Start,
                               [](double start, const Item& other) { return start < other.Start; });
    SetLoopDuration(std::max(LoopDuration(), item.Start + item.Span));
    _items.insert(at, std::move(item));
}

// --- lifetime ---

void Sequence::OnKilled() {
    std::vector<Item> items = _items;  // an element's OnKill may touch this sequence
    for (const Item& item : items)
        if (item.Element) item.Element->ForceKill();
}

// The elements go first because Tween::Discard calls the virtual ReleaseCallbacks, which empties
// _items; in the other order they would never be marked as killed.
void Sequence::Discard() {
    for (const Item& item : _items)
        if (item.Element) item.Element->Discard();
    Tween::Discard();
}

void Sequence::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    for (const Item& item : _items)
        if (item.Element) item.Element->ReleaseCallbacks();
    _items.clear();
}

bool Sequence::IsBoundTo(const Node& node) const {
    if (Tween::IsBoundTo(node)) return true;
    // One bound element is enough to bind the whole sequence, since the timeline is killed as a
    // unit. Nested sequences answer for their own elements in turn.
    return std::any_of(_items.begin(), _items.end(),
                       [&node](const Item& item) { return item.Element && item.Element->IsBoundTo(node); });
}

bool Sequence::HasLostOwner() const {
    if (Tween::HasLostOwner()) return true;
    return std::any_of(_items.begin(), _items.end(),
                       [](const Item& item) { return item.Element && item.Element->HasLostOwner(); });
}

// --- playing the timeline ---

int Sequence::LastLoop() const { return LoopsForever() ? INT_MAX : Loops() - 1; }

void Sequence::Render(const RenderStep& step) {
    double d = LoopDuration();
    if (d <= 0.0) {
        // With no length there is nothing to divide by, so all loops collapse into one pass over
        // the items at time 0, made on the first render after a start or restart.
        if (step.Fresh) ApplyRange(0.0, 0.0, true, step.FireCallbacks);
        return;
    }
    if (step.To >= step.From) {
        RenderForward(step);
    } else if (step.To <= 0.0 && !step.FireCallbacks) {
        // A silent rewind to the start (Restart) need not visit every loop on the way.
        int loop = 0;
        double fraction = LoopProgress(step.From, loop);
        // LoopProgress has already mirrored a backward yo-yo loop, so loop 0 is passed to keep
        // TimelineTime from mirroring it again.
        ApplyRange(TimelineTime(0, fraction * d), 0.0, false, false);
    } else {
        RenderBackward(step);
    }
}

// With loops of 2 seconds, a move from 4 to 5 begins in loop 1, which ends at 4. Nothing is left
// to render there, but stepping on to loop 2 runs EnterLoop, so the reset still happens when the
// last frame stopped exactly on the boundary.
void Sequence::RenderForward(const RenderStep& step) {
    double d = LoopDuration();
    double epsilon = TIME_EPSILON;
    double current = step.From;
    bool includeFrom = step.Fresh;
    // The loop that ends at or after the play head: a boundary belongs to the loop ending there.
    int loop = current <= 0.0 ? 0 : static_cast<int>(std::max(0.0, std::ceil(current / d - epsilon / d) - 1.0));
    loop = std::min(loop, LastLoop());
    while (true) {
        double loopStart = loop * d;
        double loopEnd = loopStart + d;
        double segmentEnd = std::min(step.To, loopEnd);
        if (segmentEnd > current || includeFrom)
            RenderLoopSegment(loop, current - loopStart, segmentEnd - loopStart, includeFrom, step.FireCallbacks);
        if (IsKilledNow() || step.To <= loopEnd + epsilon || loop >= LastLoop()) return;
        ++loop;
        current = loopEnd;
        // A restarting loop includes its first moment so that callbacks at time 0 run again. A
        // yo-yo loop leaves it out, or a callback at the turn would run twice.
        includeFrom = EnterLoop(loop, true);
    }
}

void Sequence::RenderBackward(const RenderStep& step) {
    double d = LoopDuration();
    double current = step.From;
    // Going backwards, a boundary belongs to the loop that starts there, the reverse of
    // RenderForward; the clamp covers the very end, where no such loop exists.
    int loop = static_cast<int>(std::floor(current / d + TIME_EPSILON / d));
    loop = std::clamp(loop, 0, LastLoop());
    while (true) {
        double loopStart = loop * d;
        double segmentEnd = std::max(step.To, loopStart);
        if (segmentEnd < current)
            RenderLoopSegment(loop, current - loopStart, segmentEnd - loopStart, false, step.FireCallbacks);
        if (IsKilledNow() || step.To >= loopStart - TIME_EPSILON || loop == 0) return;
        --loop;
        current = loopStart;
        EnterLoop(loop, false);
    }
}

bool Sequence::EnterLoop(int loop, bool forward) {
    if (GetLoopType() == LoopType::Yoyo) return false;  // the turn point is shared by both loops
    // A restarting loop puts every element back to where the new loop begins, silently.
    double d = LoopDuration();
    // The range runs backwards so that later tweens are reset before earlier ones. If two tweens
    // move the same value one after the other, the first one writes last and leaves its own start
    // value.
    if (forward)
        ApplyRange(d, 0.0, false, false);
    else
        ApplyRange(0.0, d, false, false);
    return true;
}

void Sequence::RenderLoopSegment(int loop, double from, double to, bool includeFrom, bool fire) {
    ApplyRange(TimelineTime(loop, from), TimelineTime(loop, to), includeFrom, fire);
}

// In loop 1 of a 2 second yo-yo, local time 0.5 becomes 1.5. The ends of a segment can thus arrive
// in falling order while the sequence plays forwards, and ApplyRange takes its direction from
// them.
double Sequence::TimelineTime(int loop, double local) const {
    double d = LoopDuration();
    bool backward = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
    double forwardTime = backward ? d - local : local;
    if (GetEase() == Ease::Linear) return forwardTime;
    return d * Easing::Evaluate(GetEase(), static_cast<float>(forwardTime / d));
}

void Sequence::ApplyRange(double from, double to, bool includeFrom, bool fire) {
    // Touched items run in the order their moments fall within the range: a callback at its time,
    // a tween where the range leaves it (its end, or `to`); ties keep the timeline order.
    bool forward = to >= from;
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (!Touches(item, from, to, includeFrom)) continue;
        double end = item.Start + item.Span;
        // For a range from 0 to 3, a callback at 1 comes first, then a tween spanning 0 to 2
        // (moment 2), then one spanning 1 to 5 (moment 3).
        double moment = item.Element ? (forward ? std::min(to, end) : std::max(to, item.Start)) : item.Start;
        order.emplace_back(moment, i);
    }
    std::sort(order.begin(), order.end(), [forward](const auto& a, const auto& b) {
        if (a.first != b.first) return forward ? a.first < b.first : a.first > b.first;
        return forward ? a.second < b.second : a.second > b.second;
    });
    std::vector<Item> items;  // copies: a callback may add to the timeline while it runs
    items.reserve(order.size());
    for (const auto& entry : order) items.push_back(_items[entry.second]);
    for (const Item& item : items) {
        if (item.Element) {
            item.Element->SeekSpan(std::clamp(to - item.Start, 0.0, item.Span), fire);
        } else if (fire && item.Callback) {
            item.Callback();
        }
        if (IsKilledNow()) return;
    }
}

// The moment at `from` is left out and the one at `to` counts, in both directions. A callback at 1
// therefore runs in the step from 0 to 1 and not again from 1 to 2; includeFrom adds the first
// moment when no earlier step covered it.
bool Sequence::Touches(const Item& item, double from, double to, bool includeFrom) {
    double start = item.Start;
    double end = item.Start + item.Span;
    if (to >= from) return start <= to && (end > from || (includeFrom && end >= from));
    return end >= to && (start < from || (includeFrom && start <= from));
}

}  // namespace ringfort
