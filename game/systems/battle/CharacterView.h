#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <span>

namespace ringfort {

class Character;

/// The look of a character kind, drawn in code in the battle's flat style.
enum class CharacterLook { Base, Ranger, Rocketeer, Bomber, Laser, Grunt, Slinger, Runner, Brute, Warlord };

/// Draws a character: a soft shadow, a tinted body in the shape of its kind with an outline, a
/// mark of its weapon, a white flash for a moment after each hit, a slash in front of a melee
/// enemy as it strikes, and a thin health bar once hurt (the base shows a ring instead).
class CharacterView : public Component {
public:
    /// Which shape to draw.
    CharacterLook Look = CharacterLook::Grunt;
    /// Body colour.
    Color Tint = Color::White();
    /// Outline colour.
    Color Outline = Color::Black();
    /// Fighters are drawn larger than their colliders so they read on a phone screen.
    static constexpr float DRAW_SCALE = 1.3f;

    /// Body radius in world units.
    float Radius = 0.15f;
    /// World draw order.
    int SortOrder = 20;

    /// How long a hit lights the body, in seconds.
    static constexpr float FLASH_SECONDS = 0.12f;
    /// How long a melee strike's slash shows, in seconds.
    static constexpr float SWING_SECONDS = 0.2f;

    /// Finds the character it shows (on its parent).
    void Awake() override;
    /// Notices a fresh hit or strike and lets earlier ones fade.
    void Update() override;
    /// Adds the shapes to the frame.
    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    void DrawBase(DrawList& list, Vec2 centre) const;
    void DrawBody(DrawList& list, Vec2 centre, float facing) const;
    void DrawMark(DrawList& list, Vec2 centre, float facing) const;
    void DrawHealthBar(DrawList& list, Vec2 centre) const;
    void DrawSwing(DrawList& list, Vec2 centre, float facing) const;
    bool StrikesInMelee() const;
    void DrawOutlined(DrawList& list, std::span<const Vec2> points, float outline) const;
    Color BodyColour() const;
    float HealthFraction() const;
    float DrawnRadius() const;

    Character* _character = nullptr;
    float _lastFraction = 1.0f;
    float _flash = 0.0f;  // 1 at a hit, down to 0 over FLASH_SECONDS
    float _lastCooldown = 0.0f;
    float _swing = 0.0f;  // 1 at a strike, down to 0 over SWING_SECONDS
};

}  // namespace ringfort
