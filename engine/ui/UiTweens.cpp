/*
 * Makes tweens for UI properties out of a getter, a target, a duration and a setter. Every factory
 * follows one path: it takes the component's address, captures it in both lambdas, and passes the
 * new tween through Owned, which ties it to the component's node. That tie matters because the
 * lambdas hold a bare pointer, which must not be used once the node is freed.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ringfort {

namespace {

TweenPtr Owned(TweenPtr tween, const Component& c) {
    // The owner is the node rather than the component, so tweens of different components on one
    // node share an owner.
    tween->SetOwner(&c.GetNode());
    return tween;
}

}  // namespace

TweenPtr UiTweens::Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    // The start value is passed as a getter, not a number, so it can be read when the tween begins
    // instead of when it is made.
    return Owned(Tween::FloatTo([g] { return g->Alpha; }, to, duration, [g](float a) { g->Alpha = a; }), group);
}

TweenPtr UiTweens::Fade(Image& image, float to, float duration) {
    Image* i = &image;
    return Owned(Tween::FloatTo([i] { return i->Colour.a; }, to, duration, [i](float a) { i->Colour.a = a; }), image);
}

TweenPtr UiTweens::Fade(Text& text, float to, float duration) {
    Text* t = &text;
    return Owned(Tween::FloatTo([t] { return t->Colour.a; }, to, duration, [t](float a) { t->Colour.a = a; }), text);
}

TweenPtr UiTweens::Colour(Image& image, Color to, float duration) {
    Image* i = &image;
    // Writes the whole colour, alpha included, so running it together with Fade on the same image
    // makes both write the alpha.
    return Owned(Tween::ColourTo([i] { return i->Colour; }, to, duration, [i](Color c) { i->Colour = c; }), image);
}

TweenPtr UiTweens::AnchorPosition(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Owned(
        Tween::VectorTo([r] { return r->AnchoredPosition; }, to, duration, [r](Vec2 v) { r->AnchoredPosition = v; }),
        rect);
}

TweenPtr UiTweens::AnchorPositionY(RectTransform& rect, float toY, float duration) {
    RectTransform* r = &rect;
    // Leaves x alone, so x can be moved separately meanwhile; an AnchorPosition tween on the same
    // rectangle would write y as well.
    return Owned(Tween::FloatTo([r] { return r->AnchoredPosition.y; }, toY, duration,
                                [r](float y) { r->AnchoredPosition.y = y; }),
                 rect);
}

TweenPtr UiTweens::AnchorMin(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Owned(Tween::VectorTo([r] { return r->AnchorMin; }, to, duration, [r](Vec2 v) { r->AnchorMin = v; }), rect);
}

TweenPtr UiTweens::AnchorMax(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Owned(Tween::VectorTo([r] { return r->AnchorMax; }, to, duration, [r](Vec2 v) { r->AnchorMax = v; }), rect);
}

TweenPtr UiTweens::SizeDelta(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* r = &rect;
    return Owned(Tween::VectorTo([r] { return r->SizeDelta; }, to, duration, [r](Vec2 v) { r->SizeDelta = v; }), rect);
}

TweenPtr UiTweens::FillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Owned(Tween::FloatTo([i] { return i->FillAmount; }, to, duration, [i](float f) { i->FillAmount = f; }),
                 image);
}

}  // namespace ringfort
