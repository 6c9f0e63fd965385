/*
 * Builds a chart icon button with a Stats label and opens the statistics popup when it is clicked.
 * Build makes the nodes and hands the component its button and popup controller; Start then
 * subscribes to the click, and the handler asks the controller for the popup by template name.
 */
#include "game/screens/statistics/StatisticsButtonUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/statistics/StatisticsPopup.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

StatisticsButtonUI& StatisticsButtonUI::Build(Node& parent, Vec2 anchor, Vec2 position, PWPopupController* popups) {
    // The holder is transparent: the 160 high button fills its top, and the label spans 4 to 48
    // below that, inside the 230 total.
    Image& holder =
        UiFactory::Panel(parent, "StatisticsMenuButton", anchor, {200.0f, 230.0f}, position, Color{0, 0, 0, 0}, 0.0f);
    Node& node = holder.GetNode();
    auto* ui = node.AddComponent<StatisticsButtonUI>();
    Button& button = UiFactory::IconButton(node, "StatisticsButton", IconId::Chart, {0.5f, 1.0f}, 160.0f,
                                           {0.0f, -80.0f}, UiPalette::Panel, UiPalette::Accent);
    UiFactory::Label(button.GetNode(), "StatisticsButtonLabel", "Stats", {0.5f, 0.0f}, {240.0f, 44.0f}, {0.0f, -26.0f},
                     30.0f, UiPalette::Text, true);
    ui->StatisticsButton = &button;
    ui->_popupController = popups;
    return *ui;
}

void StatisticsButtonUI::Start() {
    // StatisticsButton has to be set by now, or no click is hooked up.
    if (StatisticsButton) _clicked = StatisticsButton->OnClick.Subscribe([this] { OnStatisticsButtonClicked(); });
}

void StatisticsButtonUI::OnStatisticsButtonClicked() {
    if (_popupController) _popupController->ShowPopup(StatisticsPopup::TEMPLATE_NAME);
}

}  // namespace ringfort
