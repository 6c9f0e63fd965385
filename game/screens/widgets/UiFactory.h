#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/IconId.h"

#include <string>

namespace ringfort {

class Button;
class EconomyController;
struct GameContext;
class Image;
class InputField;
struct LayoutPadding;
class Node;
class Scene;
class ScrollView;
class Text;

/// Builds the common pieces of the game's screens in the game's look. Positions and sizes are
/// in the 1080x1920 reference canvas.
class UiFactory {
public:
    /// A screen-space canvas root filling the window.
    static Node& Canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
    /// A full-size image behind everything else of parent.
    static Image& Backdrop(Node& parent, const std::string& name, Color colour);
    /// A rounded panel anchored at anchor (0..1 of the parent), of size, offset by position.
    static Image& Panel(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color colour,
                        float cornerRadius);
    /// A text box anchored like Panel.
    static Text& Label(Node& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 size,
                       Vec2 position, float fontSize, Color colour, bool bold = false);
    /// A one-line text that shrinks (down to MIN_FITTED_FONT_SIZE) rather than overflow its box.
    static Text& FittedLabel(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                             float fontSize, Color colour, bool bold, bool alignLeft = false);
    /// Rings the image of node (if any) with a thin outline of colour.
    static void Rim(Node& node, Color colour);
    static constexpr float MIN_FITTED_FONT_SIZE = 24.0f;
    /// A rounded button with a centred label; the button's node carries name, its label name + "Text".
    static Button& LabelButton(Node& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 size,
                               Vec2 position, Color colour, Color textColour);
    /// A rounded track with a fill bar inside it, inset by padding; returns the fill, whose
    /// node is a child named name + "Fill" anchored at the track's left edge (width = its size.x).
    static Image& Bar(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, Color track,
                      Color fill, float padding);
    /// A rounded square button showing an icon; it presses down visibly like every button.
    static Button& IconButton(Node& parent, const std::string& name, IconId icon, Vec2 anchor, float side,
                              Vec2 position, Color colour, Color iconColour);
    /// A popup's body in a popup template's root: sizes the root, gives it the canvas group the
    /// popup fades, and puts a titled, outlined panel that keeps taps from the backdrop.
    static Image& PopupPanel(Node& root, const std::string& name, Vec2 size, const std::string& title);
    /// A one-line text box with its label and placeholder; password fields show bullets.
    static InputField& TextField(Node& parent, const std::string& name, const std::string& placeholder, Vec2 anchor,
                                 Vec2 size, Vec2 position, bool password = false);
    /// A scroll view filling parent (named viewName) whose content (contentName) is a column that
    /// grows with its children; the view's Content is that column.
    static ScrollView& VerticalScrollList(Node& parent, const std::string& viewName, const std::string& contentName,
                                          float spacing, const LayoutPadding& padding);
    /// The economy of a scene, reading the context's profile and game data.
    static EconomyController& SceneEconomy(Node& node, const GameContext& context);
};

}  // namespace ringfort
