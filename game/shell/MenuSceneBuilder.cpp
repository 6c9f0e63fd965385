/*
 * Assembles the menu scene: the root controller with its economy, then a canvas with stacked
 * pages, the top bar and the tab bar, and last the tutorial. The page nodes are made empty in one
 * loop and filled afterwards through PagesEnum. The loop also collects their canvas groups, which
 * the tab bar receives in the same order.
 */
#include "game/shell/MenuSceneBuilder.h"

#include "game/screens/research/ResearchFinishedToast.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/cards/CardPageUI.h"
#include "game/screens/research/ResearchPageUI.h"
#include "game/screens/workshop/WorkshopPageUI.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/menu/MainPageUI.h"
#include "game/screens/menu/MenuTopBar.h"
#include "game/screens/menu/OfflineEarningsNotice.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/menu/TabBarUI.h"
#include "game/screens/menu/TutorialController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/screens/store/StorePageUI.h"
#include "game/systems/registry/GameContext.h"

#include <array>

namespace ringfort {

void MenuSceneBuilder::Build(Scene& scene, const GameContext& context) {
    Node* root = scene.CreateNode("MenuSceneController");
    auto* menu = &MenuSceneController::Build(*root, context);
    // Comes before the sources, which carry this economy to the toast and to the workshop, cards
    // and research pages.
    menu->EconomyController = &UiFactory::SceneEconomy(*root, context);
    MenuPageSources sources = MenuPageSources::From(context, menu->EconomyController);
    root->AddComponent<ResearchFinishedToast>()->SetSources(sources);
    OfflineEarningsNotice::Build(*root, context);

    Node& canvas = UiFactory::Canvas(scene, "MenuCanvas");
    UiFactory::Backdrop(canvas, "MenuBackground", UiPalette::Background);
    Node* pages = canvas.CreateChild("Pages");
    // Keeps the heights of the tab bar and top bar free, so page content does not lie beneath
    // them.
    pages->AddComponent<RectTransform>()->SetStretch(0.0f, TabBarUI::BAR_HEIGHT, 0.0f, MenuTopBar::BAR_HEIGHT);
    std::vector<CanvasGroup*> groups;
    std::vector<Node*> pageNodes;
    for (int i = 0; i < PAGE_COUNT; ++i) {
        // The order must match PagesEnum, because the nodes are later picked by enum value.
        // Swapping two names alone would put a page's content under the wrong name. A new page
        // needs an entry here as well as a larger PAGE_COUNT, or its name stays null.
        static constexpr std::array<const char*, PAGE_COUNT> NAMES = {"WorkshopPage", "CardsPage", "BattlePage",
                                                                      "ResearchPage", "StorePage"};
        Node* page = pages->CreateChild(NAMES[i]);
        page->AddComponent<RectTransform>()->SetStretch();
        groups.push_back(page->AddComponent<CanvasGroup>());
        pageNodes.push_back(page);
    }
    Node& store = *pageNodes[static_cast<int>(PagesEnum::StorePage)];
    // The store is built one level below its page, which gives the tab bar a rectangle of its own
    // to work on apart from the page's.
    Node* storeContent = store.CreateChild("StoreContent");
    storeContent->AddComponent<RectTransform>()->SetStretch();
    WorkshopPageUI::Build(*pageNodes[static_cast<int>(PagesEnum::WorkshopPage)], sources);
    CardPageUI::Build(*pageNodes[static_cast<int>(PagesEnum::CardsPage)], sources);
    ResearchPageUI::Build(*pageNodes[static_cast<int>(PagesEnum::ResearchPage)], sources);
    StorePageUI::Build(*storeContent, context);
    menu->MainPageUI = &MainPageUI::Build(*pageNodes[static_cast<int>(PagesEnum::BattlePage)], context);

    MenuTopBar::Build(canvas, context);
    TabBarUI& tabBar = TabBarUI::Build(canvas, context.Popups);
    // Index i here is the page with enum value i, as in the loop above.
    tabBar.Pages = groups;
    tabBar.StoreContent = storeContent->GetComponent<RectTransform>();
    menu->TabBarUI = &tabBar;
    // Built last because it takes the finished tab bar and the battle page.
    menu->TutorialController =
        &TutorialController::Build(*root, *pageNodes[static_cast<int>(PagesEnum::BattlePage)], tabBar, context);
}

}  // namespace ringfort
