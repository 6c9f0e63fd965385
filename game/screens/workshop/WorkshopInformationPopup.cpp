/*
 * Shows the details of one upgrade in a popup. Open is the way in: it makes sure the template is
 * registered, then asks the controller to show the popup with a setup callback that writes the
 * upgrade and the user controller into it. Init turns these into texts, so both must be in place
 * before it runs. The level comes from the current run during a battle and from the stored profile
 * otherwise.
 */
#include "game/screens/workshop/WorkshopInformationPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 780.0f};

// Both level texts go through this helper, so the current and the highest level are written in the
// same notation.
std::string LevelNumber(int level) { return Methods::NotateInt(BigNumber(level), 0); }

}  // namespace

// Creates the layout and stores pointers to the parts that change on the component. The texts stay
// empty here because the template knows no upgrade yet; Init fills them.
void WorkshopInformationPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<WorkshopInformationPopup>();
    Image& panel = UiFactory::Panel(root, "WorkshopInformationPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel,
                                    UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();
    Text& title = UiFactory::Label(body, "WorkshopInformationTitleText", "", TOP, {640.0f, 110.0f}, {0.0f, -100.0f},
                                   UiPalette::HeadingSize, UiPalette::Text, true);
    title.AutoSize = true;
    title.Wrap = false;
    popup->TitleText = &title;
    popup->CloseButton = &UiFactory::IconButton(body, "WorkshopInformationCloseButton", IconId::Close, {1.0f, 1.0f},
                                                110.0f, {-85.0f, -85.0f}, UiPalette::PanelLight, UiPalette::Text);
    Text& description = UiFactory::Label(body, "WorkshopInformationDescriptionText", "", CENTRE, {780.0f, 280.0f},
                                         {0.0f, 30.0f}, UiPalette::BodySize, UiPalette::TextMuted);
    description.AutoSize = true;
    description.MinFontSize = 24.0f;
    popup->DescriptionText = &description;
    // The strip is split at its quarter points: with centred pivots the two boxes, each 360 wide,
    // span 15 to 375 and 405 to 765 of its 780, so they never overlap.
    Image& levels = UiFactory::Panel(body, "WorkshopInformationLevels", {0.5f, 0.0f}, {780.0f, 150.0f}, {0.0f, 125.0f},
                                     UiPalette::PanelLight, 24.0f);
    popup->LevelText = &UiFactory::Label(levels.GetNode(), "WorkshopInformationLevelText", "", {0.25f, 0.5f},
                                         {360.0f, 100.0f}, {}, UiPalette::BodySize, UiPalette::Accent, true);
    popup->MaxLevelText = &UiFactory::Label(levels.GetNode(), "WorkshopInformationMaxLevelText", "", {0.75f, 0.5f},
                                            {360.0f, 100.0f}, {}, UiPalette::BodySize, UiPalette::Text, true);
    popup->LevelText->AutoSize = popup->MaxLevelText->AutoSize = true;
}

void WorkshopInformationPopup::Register(PopupController& controller) {
    // The check lets Open call this every time while the template is set only once per controller.
    if (!controller.HasTemplate(TEMPLATE_NAME)) controller.SetTemplate(TEMPLATE_NAME, &WorkshopInformationPopup::Build);
}

void WorkshopInformationPopup::Open(PWPopupController& controller, const WorkshopUpgradeData& data,
                                    UserController* users, std::function<void()> onComplete) {
    Register(controller);
    // The setup callback holds data by reference, so the caller's object must stay alive until the
    // callback has run. The pointer users is kept by the popup and must remain valid for as long
    // as the popup may read a level.
    controller.ShowPopup<WorkshopInformationPopup>(
        TEMPLATE_NAME,
        [&data, users](WorkshopInformationPopup& popup) {
            // Copied into the popup, which from here on does not depend on the caller's object.
            popup.Data = data;
            popup.SetUserController(users);
        },
        std::move(onComplete));
}

void WorkshopInformationPopup::Awake() {
    // Subscribes only if CloseButton is already set. The handler captures this, so its
    // subscription is held as a member of the popup.
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

// Reads the level once, so the text does not follow a level that changes while the popup is open.
// Each text is optional and skipped when its pointer is null.
void WorkshopInformationPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    Callback = std::move(onComplete);
    if (TitleText) TitleText->SetText(Data.Title);
    if (DescriptionText) DescriptionText->SetText(Data.Description);
    if (LevelText) LevelText->SetText("Level " + LevelNumber(CurrentLevel()));
    if (MaxLevelText) MaxLevelText->SetText("Max Level " + LevelNumber(Data.MaxLevel));
}

int WorkshopInformationPopup::CurrentLevel() const {
    GameController* game = GameController::Instance;
    // All three conditions are needed: a game controller can exist with no battle being played,
    // and the run controller is dereferenced right after. If one fails, the permanent level is
    // shown.
    if (game && game->IsPlaying() && game->RunController) return game->RunController->GetRunLevel(Data);
    return PermanentLevel();
}

// Looks the level up under the enum's name, the same key the workshop's unit blocks use. A missing
// controller, user or entry gives 0.
int WorkshopInformationPopup::PermanentLevel() const {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return 0;
    auto entry = user->WorkshopUpgradeDataLevels.find(std::string(EnumName(Data.WorkshopUpgrade)));
    return entry == user->WorkshopUpgradeDataLevels.end() ? 0 : entry->second;
}

void WorkshopInformationPopup::OnCloseButtonClicked() { Close(); }

}  // namespace ringfort
