/*
 * Measures and draws a tagged string within its node's rectangle. OnDraw asks ShownFontSize for
 * the size, which with AutoSize searches for one whose measured layout fits the box, and then
 * submits an optional shadow and the text to the draw list. The last fit is kept in mutable
 * fields, so a const query can update it.
 */
#include "engine/ui/Text.h"

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace ringfort {

namespace {

constexpr float FIT_SLACK = 0.5f;  // canvas units a fitted text may overhang (rounding)

}  // namespace

std::string Text::PlainText() const { return RichText::StripRichTags(_text); }

TextStyle Text::Style(float size) const {
    TextStyle style;
    style.Size = size;
    style.Bold = Bold;
    style.Colour = Colour;
    style.AlignH = AlignH;
    style.AlignV = AlignV;
    style.Wrap = Wrap;
    style.LineSpacing = LineSpacing;
    style.IconSet = IconSet;
    return style;
}

Vec2 Text::PreferredSize(float width) const {
    TextLayoutRequest request;
    request.PixelSize = FontSize;
    request.Bold = Bold;
    request.Width = width;
    // A width of zero means unbounded, so wrapping is turned off for it.
    request.Wrap = Wrap && width > 0.0f;
    request.LineSpacing = LineSpacing;
    return TextLayout::Measure(_text, request);
}

bool Text::Fits(float size, Vec2 box) const {
    TextLayoutRequest request;
    request.PixelSize = size;
    request.Bold = Bold;
    request.Width = box.x;
    request.Height = box.y;
    request.Wrap = Wrap;
    request.LineSpacing = LineSpacing;
    request.UnitScale = size / FontSize;
    Vec2 measured = TextLayout::Measure(_text, request);
    return measured.x <= box.x + FIT_SLACK && measured.y <= box.y + FIT_SLACK;
}

float Text::ShownFontSize() const {
    if (!AutoSize) return FontSize;
    auto* rt = GetNode().GetComponent<RectTransform>();
    if (!rt) return FontSize;
    Vec2 box = rt->Size();
    // Reusing the fit spares repeated layouts of the whole text, as each Fits call measures it
    // again.
    if (_fittedText == _text && _fittedBox == box && _fittedFor == FontSize) return _fittedSize;
    // Largest whole size that fits, by bisection between the minimum and the set size.
    float lo = std::min(MinFontSize, FontSize), hi = FontSize;
    if (Fits(hi, box)) {
        lo = hi;
    } else {
        // From 12 to 40 with 20 the largest that fits, it tries 26, 19, 22, 20 and 21 and returns
        // 20. The lower bound itself is not tested, so it is returned even when the text overflows
        // at that size.
        while (hi - lo > 1.0f) {
            float mid = std::floor((lo + hi) * 0.5f);
            (Fits(mid, box) ? lo : hi) = mid;
        }
    }
    _fittedText = _text;
    _fittedBox = box;
    _fittedFor = FontSize;
    _fittedSize = lo;
    return lo;
}

void Text::OnDraw(DrawList& list) {
    auto* rt = GetNode().GetComponent<RectTransform>();
    if (!rt || _text.empty()) return;
    Rect r = rt->CanvasRect();
    float scale = GetNode().LossyScale().y;
    // The rectangle already includes the node scales but the font size does not, so the vertical
    // scale is applied here; zero or negative scales count as 1.
    TextStyle style = Style(ShownFontSize() * (scale > 0.0f ? scale : 1.0f));
    if (Shadow && ShadowColour.a > 0.0f) {
        TextStyle shadow = style;
        // Multiplying the alphas fades the shadow with the text: 0.6 at a text alpha of 0.5 gives
        // 0.3.
        shadow.Colour = ShadowColour.WithAlpha(ShadowColour.a * Colour.a);
        shadow.SingleColour = true;  // tags and icons colour the text, not its shadow
        list.Text(_text, {r.x + ShadowOffset.x, r.y + ShadowOffset.y, r.width, r.height}, shadow);
    }
    list.Text(_text, r, style);
}

}  // namespace ringfort
