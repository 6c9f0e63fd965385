/*
 * Builds the fixed scene that the application tests draw and then sample at set pixels. The world
 * comes first, with a camera, an arena ring, a base, ten enemies and a particle burst; the HUD
 * follows under a Canvas node. HUD nodes are placed by Box and then given a picture by Fill or a
 * text by Label. Colours that the tests compare come from DemoSceneColours, so a change there
 * reaches both sides, but moving or resizing a shape can put another colour under a sampled pixel.
 */
#include "tests/engine/platform/DemoScene.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Icons.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace ringfort::testing {

namespace {

// Anchors are fractions of the parent. Where both anchors are equal on an axis, size is the plain
// extent; where they span the parent, it is added to that span. A full stretch with {-60, -40} is
// thus 60 units narrower and 40 lower than its parent.
Node* Box(Node* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    Node* node = parent->CreateChild(name);
    auto* rt = node->AddComponent<RectTransform>();
    rt->AnchorMin = anchorMin;
    rt->AnchorMax = anchorMax;
    rt->Pivot = pivot;
    rt->AnchoredPosition = position;
    rt->SizeDelta = size;
    return node;
}

// Returns the image so that callers can set what has no parameter here, such as outline, icon or
// fill amount.
Image* Fill(Node* node, unsigned rgb, float radius = 0.0f, float alpha = 1.0f) {
    auto* image = node->AddComponent<Image>();
    image->Colour = Color::FromHex(rgb, alpha);
    image->CornerRadius = radius;
    return image;
}

Text* Label(Node* node, const char* text, float size, bool bold = false) {
    auto* label = node->AddComponent<Text>();
    label->SetText(text);
    label->FontSize = size;
    label->Bold = bold;
    return label;
}

void BuildWorld(Scene& scene) {
    Node* camera = scene.CreateNode("Camera");
    auto* cam = camera->AddComponent<Camera>();
    cam->OrthographicSize = 10.0f;
    cam->BackgroundColour = Color::FromHex(DemoSceneColours::BACKGROUND);

    Node* arena = scene.CreateNode("Arena");
    auto* rim = arena->AddComponent<ShapeRenderer>();
    rim->Shape = ShapeKind::Ring;
    rim->Radius = 8.0f;
    rim->Thickness = 0.08f;
    rim->Colour = Color::FromHex(0x3A4A60);

    Node* base = scene.CreateNode("Base");
    auto* shadow = base->AddComponent<ShapeRenderer>();
    shadow->Radius = 1.25f;
    shadow->Colour = Color(0, 0, 0, 0.35f);
    // Sorts the shadow behind the body. The body is a smaller circle moved up by 0.1, so the dark
    // rim stays visible around it.
    shadow->SortOrder = -1;
    Node* body = base->CreateChild("Body");
    body->SetLocalPosition({0.0f, 0.1f});
    auto* circle = body->AddComponent<ShapeRenderer>();
    circle->Radius = 1.0f;
    circle->Colour = Color::FromHex(DemoSceneColours::BASE);

    for (int i = 0; i < 10; ++i) {
        Node* enemy = scene.CreateNode("Enemy");
        // Ten steps of 36 degrees, turned into radians for cos and sin: i = 5 gives 180 degrees
        // and a place near (-6, 0). The rotation below takes the same angle in degrees.
        float a = i * 36.0f * 3.14159f / 180.0f;
        enemy->SetPosition({std::cos(a) * 6.0f, std::sin(a) * 6.0f});
        enemy->SetLocalRotation(i * 36.0f);
        auto* shape = enemy->AddComponent<ShapeRenderer>();
        // Odd numbers give red rounded rectangles and even ones orange polygons, five of each.
        shape->Shape = i % 2 ? ShapeKind::RoundedRect : ShapeKind::Polygon;
        shape->Size = {0.8f, 0.8f};
        shape->CornerRadius = 0.2f;
        shape->Points = {{0.5f, 0.0f}, {-0.4f, 0.35f}, {-0.4f, -0.35f}};
        shape->Colour = Color::FromHex(i % 2 ? 0xE74C3C : 0xF39C12);
    }
    Node* burst = scene.CreateNode("Burst");
    burst->SetPosition({3.0f, -3.0f});
    auto* particles = burst->AddComponent<ParticleBurst>();
    particles->Count = 24;
    // Far longer than the few frames of a screenshot run, so the particles are still there when
    // the picture is taken.
    particles->Lifetime = 100.0f;
    particles->Damping = 0.0f;
    particles->StartColour = Color::FromHex(0xFFD23F);
    // The same colour at zero alpha, so the particles fade without changing hue.
    particles->EndColour = Color::FromHex(0xFFD23F, 0.0f);
}

void BuildHud(Node* canvas) {
    Node* top = Box(canvas, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
    Fill(top, DemoSceneColours::TOP_BAR);
    Node* row = Box(top, "Currencies", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -40});
    // The pills are all created at position 0; this layout sets them side by side with a gap of
    // 30.
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->Spacing = 30;
    layout->AlignCross = LayoutAlign::Center;
    const char* amounts[] = {"<sprite=0> 1.25K", "<sprite=1> 340", "<sprite=2> <color=#FFD23F>$</color>12.5M"};
    for (int i = 0; i < 3; ++i) {
        Node* pill = Box(row, "Pill", {0, 0}, {0, 0}, {0, 1}, {0, 0}, {300, 88});
        Fill(pill, 0x0E131B, 44);
        Node* amount = Box(pill, "Amount", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
        Text* text = Label(amount, amounts[i], 44, true);
        // The sprite numbers in the texts index this list, so its order matters: <sprite=1> shows
        // the gem.
        text->IconSet = {IconId::Crown, IconId::Gem, IconId::Cash};
    }

    // Reaches from 40 to 460 units below the canvas centre, which leaves the centre, where the
    // base is sampled, uncovered.
    Node* panel = Box(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {900, 420});
    Fill(panel, 0x1E2633, 36)->OutlineWidth = 4;
    panel->GetComponent<Image>()->OutlineColour = Color::FromHex(0x3A4A60);
    Node* title = Box(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 80});
    Label(title, "Workshop", 56, true);
    Node* body = Box(panel, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-80, -160});
    // One text that exercises colour, icon, size and unknown tags together with wrapping.
    Text* text = Label(body,
                       "Damage <color=#2ECC71>+12%</color> for <sprite=0> 1.5K. Wrapped text stays inside "
                       "the panel, <size=70%>small words</size> and <b>unknown tags</b> too.",
                       38);
    text->IconSet = {IconId::Crown};
    Node* bar = Box(panel, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 36});
    Fill(bar, 0x0E131B, 18);
    Node* fill = Box(bar, "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fill(fill, 0xF39C12, 18)->FillAmount = 0.62f;

    Node* play = Box(canvas, "PlayButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 140}, {560, 180});
    // A radius of 90 is half the height of 180, so the ends are full half circles.
    Fill(play, DemoSceneColours::PLAY_BUTTON, 90);
    play->AddComponent<Button>();
    Node* playLabel = Box(play, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-120, 0});
    Label(playLabel, "BATTLE", 72, true);
    Node* playIcon = Box(play, "Icon", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {110, 0}, {90, 90});
    Fill(playIcon, 0xFFFFFF)->Icon = IconId::Play;

    Node* icons = Box(canvas, "Icons", {0, 0}, {1, 0}, {0.5f, 0}, {0, 380}, {-60, 90});
    auto* iconRow = icons->AddComponent<HorizontalLayout>();
    iconRow->Spacing = 4;
    // Runs up to IconId::Count, so an icon added before it appears here without further change.
    for (int i = 0; i < static_cast<int>(IconId::Count); ++i) {
        Node* icon = Box(icons, "Icon", {0, 0}, {0, 0}, {0, 1}, {0, 0}, {30, 30});
        auto* image = Fill(icon, 0xFFFFFF);
        image->Icon = static_cast<IconId>(i);
        // Replaces the white given by Fill with the icon's own colour.
        image->Colour = Icons::NaturalColour(static_cast<IconId>(i));
    }
    Node* ring = Box(canvas, "Cooldown", {1, 0}, {1, 0}, {1, 0}, {-40, 140}, {160, 160});
    auto* progress = Fill(ring, 0xFFFFFF);
    progress->Fill = FillMethod::Radial;
    progress->FillAmount = 0.7f;
    progress->RadialThickness = 0.2f;
    Node* faded = Box(canvas, "Faded", {0, 0}, {0, 0}, {0, 0}, {40, 140}, {160, 160});
    // The alpha is set on the group, not on the image, so the picture shows whether group fading
    // is applied.
    faded->AddComponent<CanvasGroup>()->Alpha = 0.4f;
    Fill(faded, 0xE74C3C, 24);
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    BuildWorld(scene);
    Node* canvas = scene.CreateNode("Hud");
    canvas->AddComponent<Canvas>();
    BuildHud(canvas);
}

}  // namespace ringfort::testing
