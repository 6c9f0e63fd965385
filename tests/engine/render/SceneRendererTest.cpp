/*
 * Collects small scenes into a DrawList and checks the commands that come out: their order,
 * position, colour and clip. World nodes are ordered by sort key, while nodes under a screen root
 * go to a separate list ordered by root and hierarchy. The helper components draw circles whose
 * radius serves as an id, so a whole draw order can be compared as one list of floats. Several
 * tests skip the renderer: they call BeginWorld or BeginScreen themselves to set up the pixel
 * mapping, then draw into the list directly.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawScope.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenSpaceRoot.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/IconRenderer.h"
#include "engine/render/Icons.h"
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ringfort {
namespace {

// A screen root drawn at one pixel per unit.
class TestRoot : public ScreenSpaceRoot {
public:
    explicit TestRoot(int order) : _order(order) {}
    int SortOrder() const override { return _order; }
    void BeginScreenPass(DrawList& list, int, int height) const override { list.BeginScreen(1.0f, height); }

private:
    int _order;
};

// Draws one circle whose radius identifies it.
class Marker : public Component {
public:
    Marker(float id, int sortKey = 0) : Id(id), SortKey(sortKey) {}
    void OnDraw(DrawList& list) override {
        // The key is set before the circle so that the new command picks it up.
        list.SetSortKey(SortKey);
        list.Circle({0, 0}, Id, Color::White());
    }
    bool Draws() const override { return true; }
    float Id;
    int SortKey;
};

// Halves the alpha of its subtree.
class HalfAlpha : public Component, public DrawScope {
public:
    // The push here and the pop in EndScope must pair up, or the fade would leak onto nodes drawn
    // after this subtree.
    void BeginScope(DrawList& list) override { list.PushAlpha(0.5f); }
    void EndScope(DrawList& list) override { list.PopAlpha(); }
};

// Reads the marker ids back in draw order. The result makes sense for circles alone, since the id
// is the Radius field.
std::vector<float> Ids(const std::vector<DrawCommand>& commands) {
    std::vector<float> ids;
    for (const DrawCommand& c : commands) ids.push_back(c.Radius);
    return ids;
}

class SceneRendererTest : public ::testing::Test {
protected:
    // The engine is declared first because scene is a reference into it, and members are
    // initialised in declaration order.
    Engine engine{1};
    Scene& scene = engine.Scenes().PersistentScene();
    SceneRenderer renderer;
    DrawList list;
};

TEST_F(SceneRendererTest, WorldBySortKeyStableInHierarchyOrder) {
    Node* camera = scene.CreateNode("Camera");
    camera->AddComponent<Camera>()->OrthographicSize = 50.0f;  // 1 unit = 1 pixel at 100 high
    Node* a = scene.CreateNode("A");
    a->AddComponent<Marker>(1.0f, 5);
    a->CreateChild("A1")->AddComponent<Marker>(2.0f, 0);
    scene.CreateNode("B")->AddComponent<Marker>(3.0f, 0);
    scene.CreateNode("C")->AddComponent<Marker>(4.0f, -1);
    Node* off = scene.CreateNode("Off");
    off->AddComponent<Marker>(9.0f);
    off->SetActive(false);
    scene.CreateNode("Disabled")->AddComponent<Marker>(8.0f)->SetEnabled(false);
    // Keys are C -1, A1 0, B 0 and A 5. A1 and B tie, so hierarchy order decides and 2 comes
    // before 3. A child does not inherit its parent's key, and the inactive node and the disabled
    // marker add nothing.
    renderer.Collect(engine.Scenes(), list, 100, 100);
    EXPECT_EQ(Ids(list.WorldCommands()), (std::vector<float>{4, 2, 3, 1}));
}

TEST_F(SceneRendererTest, ScreenRootsBySortOrderAfterTheWorld) {
    scene.CreateNode("Camera")->AddComponent<Camera>()->OrthographicSize = 50.0f;
    Node* top = scene.CreateNode("Top");
    top->AddComponent<TestRoot>(10);
    top->CreateChild("T")->AddComponent<Marker>(30.0f);
    Node* bottom = scene.CreateNode("Bottom");
    bottom->AddComponent<TestRoot>(-1);
    Node* first = bottom->CreateChild("First");
    first->AddComponent<Marker>(10.0f);
    first->CreateChild("Child")->AddComponent<Marker>(11.0f);
    bottom->CreateChild("Second")->AddComponent<Marker>(12.0f);
    scene.CreateNode("World")->AddComponent<Marker>(1.0f);
    // Top is created first, but its order 10 puts it after Bottom at -1. Inside a root the walk is
    // depth first with a parent before its children: 10, 11, 12.
    renderer.Collect(engine.Scenes(), list, 100, 100);
    EXPECT_EQ(Ids(list.WorldCommands()), (std::vector<float>{1}));
    EXPECT_EQ(Ids(list.ScreenCommands()), (std::vector<float>{10, 11, 12, 30}));
}

TEST_F(SceneRendererTest, ScopesWrapTheirSubtreeOnly) {
    Node* root = scene.CreateNode("Root");
    root->AddComponent<TestRoot>(0);
    Node* group = root->CreateChild("Group");
    group->AddComponent<HalfAlpha>();
    group->CreateChild("Inside")->AddComponent<Marker>(1.0f);
    root->CreateChild("After")->AddComponent<Marker>(2.0f);
    // After is drawn later than Group as its sibling, so its full alpha shows that the scope was
    // closed in between.
    renderer.Collect(engine.Scenes(), list, 100, 100);
    ASSERT_EQ(list.ScreenCommands().size(), 2u);
    EXPECT_FLOAT_EQ(list.ScreenCommands()[0].Colour.a, 0.5f);
    EXPECT_FLOAT_EQ(list.ScreenCommands()[1].Colour.a, 1.0f);
}

TEST_F(SceneRendererTest, CameraMapsWorldToWindowPixels) {
    Node* node = scene.CreateNode("Camera");
    node->SetPosition({10, 5});
    auto* camera = node->AddComponent<Camera>();
    camera->OrthographicSize = 4.0f;  // 8 units over 400 pixels
    EXPECT_EQ(Camera::Main(), camera);
    // 400 pixels over 8 units is 50 pixels per unit, and the camera's position lands in the
    // window's centre (150, 200). One unit right and up gives (200, 150), as pixel y grows
    // downwards.
    EXPECT_EQ(camera->WorldToScreen({10, 5}, 300, 400), (Vec2{150, 200}));
    EXPECT_EQ(camera->WorldToScreen({11, 6}, 300, 400), (Vec2{200, 150}));
    EXPECT_EQ(camera->ScreenToWorld({200, 150}, 300, 400), (Vec2{11, 6}));
    list.BeginWorld(node->Position(), camera->OrthographicSize, 300, 400);
    EXPECT_EQ(list.ToPixels({11, 6}), (Vec2{200, 150}));
    node->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(SceneRendererTest, ShapesFollowTheirNodeTransform) {
    Node* node = scene.CreateNode("Shape");
    node->SetPosition({2, 0});
    node->SetLocalRotation(90.0f);
    auto* shape = node->AddComponent<ShapeRenderer>();
    shape->Shape = ShapeKind::Polygon;
    shape->Points = {{1, 0}, {0, 1}, {-1, 0}};
    shape->SortOrder = 3;
    list.BeginWorld({0, 0}, 50.0f, 100, 100);
    shape->OnDraw(list);
    ASSERT_EQ(list.WorldCommands().size(), 1u);
    EXPECT_EQ(list.WorldCommands()[0].SortKey, 3);
    Vec2 first = list.Points()[0];  // (1, 0) turned to (0, 1), moved to (2, 1): pixels (52, 49)
    EXPECT_NEAR(first.x, 52.0f, 1e-4f);
    EXPECT_NEAR(first.y, 49.0f, 1e-4f);
}

TEST_F(SceneRendererTest, ParticleBurstRestartsAndFadesOut) {
    scene.BeginBuild();  // fields first, then it enables and plays
    Node* node = scene.CreateNode("Burst");
    auto* burst = node->AddComponent<ParticleBurst>();
    burst->Count = 12;
    burst->Lifetime = 0.5f;
    scene.EndBuild();
    EXPECT_EQ(burst->AliveCount(), 12u);  // plays when enabled
    // 20 frames are about 0.33 s of the 0.5 s lifetime, so every particle lives on; the next 20
    // bring it to about 0.67 s and the burst ends.
    for (int i = 0; i < 20; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(burst->AliveCount(), 12u);
    list.BeginWorld({0, 0}, 5.0f, 100, 100);
    burst->OnDraw(list);
    EXPECT_EQ(list.WorldCommands().size(), 12u);
    EXPECT_LT(list.WorldCommands()[0].Colour.a, 1.0f);  // fading
    for (int i = 0; i < 20; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(burst->IsPlaying());
    burst->Play();
    EXPECT_EQ(burst->AliveCount(), 12u);
}

TEST_F(SceneRendererTest, WorldTextAndIconsSitOnTheirNode) {
    Node* node = scene.CreateNode("Damage");
    node->SetPosition({2, 1});
    auto* text = node->AddComponent<TextRenderer>();
    text->Text = "-125";
    text->Style.Size = 1.0f;  // 10 pixels at 10 pixels per unit
    auto* icon = node->AddComponent<IconRenderer>();
    icon->Icon = IconId::Star;
    list.BeginWorld({0, 0}, 5.0f, 100, 100);  // centre (50, 50), 10 pixels per unit
    text->OnDraw(list);
    const std::size_t glyphs = list.WorldCommands().size();
    ASSERT_EQ(glyphs, 4u);
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawCommand& c : list.WorldCommands()) {
        EXPECT_EQ(c.Kind, DrawKind::Glyph);
        EXPECT_EQ(c.SortKey, text->SortOrder);
        minX = std::min(minX, c.A.x);
        maxX = std::max(maxX, c.A.x);
        EXPECT_NEAR(c.A.y, 40.0f + 3.5f, 4.0f);  // baseline a little below the node's pixel row (40)
    }
    EXPECT_NEAR((minX + maxX) * 0.5f, 70.0f, 6.0f);  // centred on x = 70
    // Node (2, 1) at 10 pixels per unit is 20 right of and 10 above the centre: pixel (70, 40).
    // The icon's points must stay within 5 pixels of it.
    icon->OnDraw(list);
    ASSERT_GT(list.WorldCommands().size(), glyphs);
    const std::vector<Vec2>& points = list.Points();
    for (Vec2 p : points) {
        EXPECT_NEAR(p.x, 70.0f, 5.0f);
        EXPECT_NEAR(p.y, 40.0f, 5.0f);
    }
}

TEST(DrawListTest, TextColoursFollowTagsAndTheTextsAlpha) {
    DrawList list;
    list.BeginScreen(1.0f, 100.0f);
    TextStyle style;
    style.Size = 20;
    style.Colour = Color(1, 1, 1, 0.5f);
    // The sprite number in the text is an index into this set, so sprite 0 is the gem.
    style.IconSet = {IconId::Gem};
    list.Text("a<color=#FF0000>b</color><sprite=0>", {0, 0, 200, 100}, style);
    const auto& c = list.ScreenCommands();
    ASSERT_GT(c.size(), 2u);
    EXPECT_EQ(c[0].Colour, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(c[1].Colour, Color(1, 0, 0, 0.5f));  // the tag's colour, faded with the text
    EXPECT_NEAR(c[2].Colour.b, Icons::NaturalColour(IconId::Gem).b, 1e-6f);
    EXPECT_FLOAT_EQ(c[2].Colour.a, 0.5f);
    list.Clear();
    list.BeginScreen(1.0f, 100.0f);
    // With SingleColour the style's colour replaces the tag's. The icon commands are checked for
    // alpha alone.
    style.SingleColour = true;
    style.Colour = Color(0, 0, 0, 0.6f);
    list.Text("a<color=#FF0000>b</color><sprite=0>", {0, 0, 200, 100}, style);
    const auto& shadow = list.ScreenCommands();
    EXPECT_EQ(shadow[0].Colour, Color(0, 0, 0, 0.6f));
    EXPECT_EQ(shadow[1].Colour, Color(0, 0, 0, 0.6f));  // the tag's colour is ignored
    for (std::size_t i = 2; i < shadow.size(); ++i) EXPECT_FLOAT_EQ(shadow[i].Colour.a, 0.6f);  // icon shades
}

TEST(DrawListTest, AlphaAndClipsNest) {
    DrawList list;
    list.BeginScreen(2.0f, 100.0f);  // 200 pixels tall
    list.PushAlpha(0.5f);
    list.PushAlpha(0.5f);
    // Nested alphas multiply with the colour's own: 0.8 * 0.5 * 0.5 = 0.2.
    list.Circle({0, 0}, 1, Color(1, 1, 1, 0.8f));
    list.PopAlpha();
    list.PushClip({10, 10, 50, 50});
    list.PushClip({40, 0, 100, 100});
    list.Circle({0, 0}, 1, Color::White());
    list.PopClip();
    list.PopClip();
    list.PopAlpha();
    list.Circle({0, 0}, 1, Color::White());
    const auto& c = list.ScreenCommands();
    EXPECT_FLOAT_EQ(c[0].Colour.a, 0.2f);
    EXPECT_FLOAT_EQ(c[1].Colour.a, 0.5f);
    EXPECT_FLOAT_EQ(c[2].Colour.a, 1.0f);
    // Asserted because the value is used as an index next; -1 stands for no clip.
    ASSERT_GE(c[1].Clip, 0);
    const ClipRect& clip = list.Clips()[c[1].Clip];  // the overlap: x 40..60, y 10..60 in units
    // Two pixels per unit turn x 40 into 80 and width 20 into 40. Clip y counts down from the top:
    // (100 - 60) * 2 = 80, and the height is 50 * 2 = 100.
    EXPECT_EQ(clip.X, 80);
    EXPECT_EQ(clip.W, 40);
    EXPECT_EQ(clip.Y, 80);
    EXPECT_EQ(clip.H, 100);
    EXPECT_EQ(c[2].Clip, -1);
}

}  // namespace
}  // namespace ringfort
