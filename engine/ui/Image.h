#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/IconId.h"

#include <optional>

namespace ringfort {

/// How a partly filled image (FillAmount < 1) is cut.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A coloured UI rectangle with rounded corners and an optional outline, or an icon fitted into
/// the rectangle. FillAmount draws bars and radial progress. Takes touches when RaycastTarget.
class Image : public Component {
public:
    Color Colour = Color::White();
    float CornerRadius = 0.0f;
    /// An icon drawn in Colour instead of the rectangle.
    std::optional<IconId> Icon;
    /// Icon side as a fraction of the rectangle's shorter side.
    float IconScale = 1.0f;
    /// 0..1: the part of the rectangle drawn (from the left, the bottom, or clockwise from the top).
    float FillAmount = 1.0f;
    FillMethod Fill = FillMethod::Horizontal;
    /// Radial fills: ring thickness as a fraction of the radius (0 draws a pie).
    float RadialThickness = 0.0f;
    float OutlineWidth = 0.0f;
    Color OutlineColour = Color::Black();
    bool RaycastTarget = true;
    /// Multiplies Colour (buttons darken their image while pressed).
    Color Tint = Color::White();

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    void DrawFilled(DrawList& list, Rect rect, Color colour) const;
};

}  // namespace ringfort
