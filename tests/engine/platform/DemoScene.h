#pragma once

namespace ringfort {
class Scene;
}

namespace ringfort::testing {

/// A small scene that shows what the renderer and UI toolkit draw: a world arena with shapes
/// and a burst, and a canvas with panels, a bar, buttons with labels, rich text and icons.
/// Known places for pixel checks are named in DemoSceneColours.
void BuildDemoScene(Scene& scene);

/// Colours at places of the demo scene (canvas units of the 1080x1920 reference).
struct DemoSceneColours {
    static constexpr unsigned BACKGROUND = 0x10141C;
    static constexpr unsigned TOP_BAR = 0x1E2633;      // full-width bar at the top
    static constexpr unsigned PLAY_BUTTON = 0x2ECC71;  // big button near the bottom
    static constexpr unsigned BASE = 0x4C8DFF;         // the base circle at the world origin
};

}  // namespace ringfort::testing
