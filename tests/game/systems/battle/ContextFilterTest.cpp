/*
 * Tests the two filters that narrow an agent's neighbours before steering: by physics layer and by
 * membership of the same flock. All tests share one context that mixes agents of two flocks with
 * plain obstacles on several layers. The results are compared by node name, so both the selection
 * and its order are checked.
 */
#include "FlockTestScene.h"

#include "game/systems/battle/flocking/PhysicsLayerFilter.h"
#include "game/systems/battle/flocking/SameFlockFilter.h"

using namespace ringfort;
using ringfort::testing::FlockTestScene;

namespace {

// The mask has one bit per layer: layer 8 is 1 << 8 = 256 and layer 9 is 512, so both together are
// 768.
struct LayerCase {
    const char* Name;
    std::uint32_t Mask;
    std::vector<std::string> Kept;
};

class ContextFilterTest : public FlockTestScene {
protected:
    void SetUp() override {
        FlockTestScene::SetUp();
        flock = &MakeFlock("Flock");
        otherFlock = &MakeFlock("OtherFlock");
        agent = &MakeAgent(*flock, {}, 0.0f, 1.0f, "Self");
        // The order matters: the expected names follow it, and one test takes the stranger by
        // index 2. "Post" shares the agents' layer but belongs to no flock, which separates the
        // two filters.
        context = {&MakeAgent(*flock, {1.0f, 0.0f}, 0.0f, 1.0f, "Mate").GetNode(),
                   &MakeObstacle({0.0f, 1.0f}, 8, "Base"),
                   &MakeAgent(*otherFlock, {-1.0f, 0.0f}, 0.0f, 1.0f, "Stranger").GetNode(),
                   &MakeObstacle({0.0f, -1.0f}, FlockAgent::NEIGHBOR_LAYER, "Post"),
                   &MakeObstacle({1.0f, 1.0f}, 31, "Top"),
                   &MakeAgent(*flock, {2.0f, 0.0f}, 0.0f, 1.0f, "Mate2").GetNode()};
    }

    FlockController* flock = nullptr;
    FlockController* otherFlock = nullptr;
    FlockAgent* agent = nullptr;
    std::vector<Node*> context;
};

class PhysicsLayerFilterTest : public ContextFilterTest, public ::testing::WithParamInterface<LayerCase> {};

}  // namespace

TEST_P(PhysicsLayerFilterTest, KeepsNodesOnMaskedLayersInOrder) {
    PhysicsLayerFilter filter;
    filter.mask = GetParam().Mask;
    EXPECT_EQ(Names(filter.Filter(*agent, context)), GetParam().Kept);
}

// The mask for layer 31 uses the top bit of the 32-bit value, so it covers the upper end of the
// range; an empty mask keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Masks, PhysicsLayerFilterTest,
    ::testing::Values(LayerCase{"UnitLayer", 512u, {"Mate", "Stranger", "Post", "Mate2"}},
                      LayerCase{"BaseLayer", 256u, {"Base"}},
                      LayerCase{"TwoLayers", 256u | 512u, {"Mate", "Base", "Stranger", "Post", "Mate2"}},
                      LayerCase{"HighestLayer", 1u << 31, {"Top"}}, LayerCase{"Nothing", 0u, {}},
                      LayerCase{"Everything", 0xFFFFFFFFu, {"Mate", "Base", "Stranger", "Post", "Top", "Mate2"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ContextFilterTest, SameFlockKeepsOnlyMatesOfTheAgentsFlock) {
    SameFlockFilter filter;
    EXPECT_EQ(Names(filter.Filter(*agent, context)), (std::vector<std::string>{"Mate", "Mate2"}));
    FlockAgent& stranger = *context[2]->GetComponent<FlockAgent>();
    // Asked on behalf of the stranger, the same context gives the opposite choice, so membership
    // is judged relative to the agent passed in.
    EXPECT_EQ(Names(filter.Filter(stranger, context)), std::vector<std::string>{"Stranger"});
}

TEST_F(ContextFilterTest, FiltersLeaveTheOriginalUntouched) {
    SameFlockFilter filter;
    std::vector<Node*> before = context;
    // The result is dropped on purpose; only the effect on the input matters here.
    filter.Filter(*agent, context);
    EXPECT_EQ(context, before);
}
