#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/pool/IPoolable.h"
#include "engine/render/IconId.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>
#include <vector>

namespace ringfort {

class CanvasGroup;
class Node;
class RectTransform;
class Text;

/// A pooled floating text over the battle: placed at a world point (or following a world
/// object), it waits, rises and fades, optionally after a scale pop, then reports that it ended.
class AnimationTextUI : public Component, public IPoolable {
public:
    /// Raised when a text's animation ends (the text, its key or none).
    static inline thread_local Hook<AnimationTextUI&, const std::optional<std::string>&> AnimationTextUICompleted;
    /// Name of the pool template the battle screen spawns.
    static constexpr const char* TEMPLATE = "AnimationTextUI";

    class Text* Text = nullptr;
    RectTransform* TextRectTransform = nullptr;
    CanvasGroup* AlphaGroup = nullptr;
    float MoveDuration = 1.0f;
    float WaitDuration = 1.0f;
    float ScaleDuration = 0.5f;
    float MoveYAmount = 0.5f;
    float ScaleAmount = 1.5f;
    float OffsetY = 10.0f;

    /// Builds the template: a point-sized root with a faded group and the inner text.
    static void BuildTemplate(Node& root);

    /// Places the text at a world position and plays it without a scale pop.
    void ShowText(const std::string& text, Vec2 worldPosition);
    /// Places the text at a world position and plays it again with a scale pop.
    void UpdateText(const std::string& text, Vec2 worldPosition);
    /// The inner text's colour.
    void SetColor(Color color);
    /// The key reported when the animation ends.
    void SetKey(std::optional<std::string> key) { _key = std::move(key); }
    /// A world object to follow (none: stay where placed).
    void SetTransform(const Node* follow) { _followTransform = follow; }
    /// The icons that <sprite=N> shows.
    void SetSpriteAsset(std::vector<IconId> icons);

    const std::optional<std::string>& Key() const { return _key; }
    const Node* FollowTransform() const { return _followTransform; }
    /// True while the animation runs.
    bool IsAnimating() const;

    void OnSpawn() override;
    void OnDespawn() override;
    void LateUpdate() override;

private:
    void Place(Vec2 worldPosition);
    void Play(const std::string& text, bool scalePop);
    void Stop();
    void InnerLocalY(float y);

    std::optional<std::string> _key;
    SequencePtr _sequence;
    const Node* _followTransform = nullptr;
};

}  // namespace ringfort
