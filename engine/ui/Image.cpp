/*
 * Draws an icon, or an outline with a filled shape on top, inside the node's canvas rectangle; a
 * node without a RectTransform draws nothing.
 */
#include "engine/ui/Image.h"

#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace ringfort {

void Image::DrawFilled(DrawList& list, Rect r, Color colour) const {
    const float fill = Mathf::Clamp01(FillAmount);
    if (fill <= 0.0f) return;
    switch (Fill) {
        case FillMethod::Horizontal:
            list.RoundedRect({r.x, r.y, r.width * fill, r.height}, CornerRadius, colour);
            break;
        case FillMethod::Vertical:
            list.RoundedRect({r.x, r.y, r.width, r.height * fill}, CornerRadius, colour);
            break;
        case FillMethod::Radial: {
            float radius = std::min(r.width, r.height) * 0.5f;
            // Starts at the top, and the negative sweep runs clockwise: a fill of 0.25 sweeps -90
            // degrees.
            list.Arc(r.Center(), radius, radius * RadialThickness, 90.0f, -360.0f * fill, colour);
            break;
        }
    }
}

void Image::OnDraw(DrawList& list) {
    auto* rt = GetNode().GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->CanvasRect();
    Color colour = Colour * Tint;
    if (Icon) {
        list.Icon(*Icon, r.Center(), std::min(r.width, r.height) * IconScale, colour);
        // Icons ignore the outline and FillAmount.
        return;
    }
    if (OutlineWidth > 0.0f && OutlineColour.a > 0.0f) {
        float o = OutlineWidth;
        // Goes first so the body covers its middle. Width 2 turns a 100x40 rectangle into 104x44,
        // and the radius grows alike to keep the corners parallel.
        list.RoundedRect({r.x - o, r.y - o, r.width + 2 * o, r.height + 2 * o}, CornerRadius + o, OutlineColour * Tint);
    }
    DrawFilled(list, r, colour);
}

}  // namespace ringfort
