#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/TextStyle.h"

#include <string>

namespace ringfort {

/// A UI text with rich tags (<sprite=N>, <color=#..>, <size=N>, <br>) set in its rectangle.
/// FontSize is in canvas units; with AutoSize the size shrinks (down to MinFontSize) until the
/// text fits the rectangle.
class Text : public Component {
public:
    float FontSize = 40.0f;
    bool Bold = false;
    Color Colour = Color::White();
    TextAlignH AlignH = TextAlignH::Center;
    TextAlignV AlignV = TextAlignV::Middle;
    bool Wrap = true;
    float LineSpacing = 1.0f;
    /// Icons that <sprite=N> shows, by index.
    std::vector<IconId> IconSet;
    bool AutoSize = false;
    float MinFontSize = 12.0f;
    bool RaycastTarget = false;
    /// A copy drawn underneath, offset by ShadowOffset canvas units (readable over busy scenes).
    bool Shadow = false;
    Color ShadowColour{0.0f, 0.0f, 0.0f, 0.6f};
    Vec2 ShadowOffset{3.0f, -3.0f};

    /// The text, tags included.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// The text without its tags.
    std::string PlainText() const;
    /// The size the text is drawn at (FontSize, or the fitted size with AutoSize).
    float ShownFontSize() const;
    /// Width and height of the laid-out text for a box width (0: one line per break).
    Vec2 PreferredSize(float width = 0.0f) const;

    void OnDraw(DrawList& list) override;
    bool Draws() const override { return true; }

private:
    TextStyle Style(float size) const;
    bool Fits(float size, Vec2 box) const;

    std::string _text;
    // The fitted size and what it was fitted for.
    mutable float _fittedSize = 0.0f;
    mutable std::string _fittedText;
    mutable Vec2 _fittedBox;
    mutable float _fittedFor = 0.0f;
};

}  // namespace ringfort
