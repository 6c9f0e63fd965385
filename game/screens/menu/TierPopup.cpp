/*
 * Builds the tier browser and runs it from one number, _cursor, the tier on show. Build makes the
 * nodes and fills the widget members, Awake subscribes to the buttons, and Init puts the cursor on
 * the profile's current tier. The arrows move just the cursor; the profile is written when the
 * player presses select. After each move Refresh sets the widgets anew from the cursor and the
 * profile, through ShowPicture and then ShowLocked or ShowUnlocked.
 */
#include "game/screens/menu/TierPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/menu/TierPictureView.h"
#include "game/screens/widgets/PopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 PANEL_SIZE{900.0f, 1180.0f};
constexpr float ARROW_SIDE = 130.0f;

Text& CrownLabel(Node& parent, const std::string& name, Vec2 position) {
    Text& text = UiFactory::Label(parent, name, "", CENTRE, {700.0f, 80.0f}, position, UiPalette::BodySize,
                                  UiPalette::Accent, true);
    // The set's single icon is number 0, the one that "<sprite=0>" in ShowUnlocked stands for.
    text.IconSet = {IconId::Crown};
    return text;
}

}  // namespace

// Keeps both pointers without owning them, so they must outlive the popup. Either may be null:
// with no profile each tier counts as locked, and with no records the picture takes a neutral
// colour. Awake needs the button members set here, so it has to come afterwards.
void TierPopup::Build(Node& root, UserController* users, const GameResources* resources) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<TierPopup>();
    popup->_userController = users;
    popup->_gameResources = resources;
    Image& panel =
        UiFactory::Panel(root, "TierPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();
    popup->TierTitleText = &UiFactory::Label(body, "TierTitleText", "", {0.5f, 1.0f}, {600.0f, 110.0f}, {0.0f, -100.0f},
                                             UiPalette::HeadingSize, UiPalette::Text, true);
    popup->CloseButton = &UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f,
                                                {-85.0f, -85.0f}, UiPalette::PanelLight, UiPalette::Text);

    // A soft disc behind the emblem, then the emblem itself.
    UiFactory::Panel(body, "TierPictureBack", CENTRE, {440.0f, 440.0f}, {0.0f, 170.0f}, UiPalette::PanelLight, 220.0f);
    Node* picture = body.CreateChild("TierPicture");
    picture->AddComponent<RectTransform>()->SetAnchor(CENTRE, {400.0f, 400.0f}, {0.0f, 170.0f});
    popup->TierPicture = picture->AddComponent<TierPictureView>();
    // Centred at (150, 20), the badge overlaps the lower right corner of the picture, which spans
    // -200 to 200 across and -30 to 370 upwards.
    Image& badge =
        UiFactory::Panel(body, "TierBadge", CENTRE, {130.0f, 130.0f}, {150.0f, 20.0f}, UiPalette::Accent, 0.0f);
    badge.Icon = IconId::Star;
    popup->TierBadge = &badge;
    // The lock is only the padlock: a locked tier's picture is dimmed instead of veiled.
    Node* lock = body.CreateChild("TierLock");
    // Shares the picture's centre, so the padlock sits in the middle of the emblem.
    lock->AddComponent<RectTransform>()->SetAnchor(CENTRE, {440.0f, 440.0f}, {0.0f, 170.0f});
    Image& lockIcon = UiFactory::Panel(*lock, "TierLockIcon", CENTRE, {200.0f, 200.0f}, {}, UiPalette::Text, 0.0f);
    lockIcon.Icon = IconId::Lock;
    popup->TierLock = lock;

    // Both arrows use the picture's height of 170, which puts them level with its centre.
    popup->TierLeftButton = &UiFactory::IconButton(body, "TierLeftButton", IconId::ArrowLeft, {0.0f, 0.5f}, ARROW_SIDE,
                                                   {100.0f, 170.0f}, UiPalette::PanelLight, UiPalette::Text);
    popup->TierRightButton =
        &UiFactory::IconButton(body, "TierRightButton", IconId::ArrowRight, {1.0f, 0.5f}, ARROW_SIDE, {-100.0f, 170.0f},
                               UiPalette::PanelLight, UiPalette::Text);
    Text& level = UiFactory::Label(body, "TierLevelText", "", CENTRE, {800.0f, 140.0f}, {0.0f, -160.0f},
                                   UiPalette::BodySize, UiPalette::Text);
    // The same label holds a short level line and the longer unlock sentence, so its size has to
    // adapt.
    level.AutoSize = true;
    popup->TierLevelText = &level;
    popup->TierCrownText = &CrownLabel(body, "TierCrownText", {0.0f, -270.0f});
    popup->SelectButton = &UiFactory::LabelButton(body, "SelectButton", "SELECT", {0.5f, 0.0f}, {460.0f, 140.0f},
                                                  {0.0f, 130.0f}, UiPalette::Accent, UiPalette::ButtonText);
}

// Each button is optional. The subscriptions are kept in members because the handlers use this
// popup.
void TierPopup::Awake() {
    if (TierLeftButton) _leftClicked = TierLeftButton->OnClick.Subscribe([this] { OnDirectionButtonClicked(-1); });
    if (TierRightButton) _rightClicked = TierRightButton->OnClick.Subscribe([this] { OnDirectionButtonClicked(1); });
    if (SelectButton) _selectClicked = SelectButton->OnClick.Subscribe([this] { OnSelectButtonClicked(); });
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void TierPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    Callback = std::move(onComplete);
    // Must come before Refresh, which reads the cursor. Without a profile the cursor stays where
    // it was, at 1 on a new popup.
    if (_userController) _cursor = _userController->GetUser()->CurrentTier;
    Refresh();
}

// Clamped to 1 through 13, so a step past either end stays put. Locked tiers can be reached on
// purpose: that is how the player reads what unlocks them.
void TierPopup::OnDirectionButtonClicked(int direction) {
    _cursor = std::clamp(_cursor + direction, 1, TIER_COUNT);
    Refresh();
}

// The button is hidden on locked tiers, but the check is repeated here so that a direct call
// cannot store one. A refused call leaves the popup open.
void TierPopup::OnSelectButtonClicked() {
    if (!_userController || _cursor > _userController->GetUser()->HighestTier) return;
    _userController->GetUser()->CurrentTier = _cursor;
    // Raised after the profile is written, so listeners already read the new tier.
    TierChanged.Raise();
    Close();
}

void TierPopup::OnCloseButtonClicked() { Close(); }

void TierPopup::Refresh() {
    if (TierLeftButton) TierLeftButton->GetNode().SetActive(_cursor != 1);
    if (TierRightButton) TierRightButton->GetNode().SetActive(_cursor != TIER_COUNT);
    if (TierTitleText) TierTitleText->SetText("TIER " + std::to_string(_cursor));
    // With a HighestTier of 4, tier 4 is open and tier 5 locked. Counting a missing profile as
    // locked also keeps ShowUnlocked, which reads the profile unchecked, from being called without
    // one.
    bool locked = !_userController || _cursor > _userController->GetUser()->HighestTier;
    ShowPicture(locked);
    if (locked)
        ShowLocked();
    else
        ShowUnlocked();
}

// The name is stored even when there is no picture widget, so PictureName still answers. With no
// records the previous name remains and the colour falls back to the panel's.
void TierPopup::ShowPicture(bool locked) {
    const GameResources* resources = _gameResources;
    Color colour = UiPalette::PanelLight;
    if (resources && !resources->TierDatas.empty()) {
        // Wraps round when there are fewer records than tiers: with 10 records, tier 13 uses index
        // 12 % 10 = 2. The cursor must be at least 1, as the difference becomes unsigned here.
        const TierData& data = resources->TierDatas[(_cursor - 1) % resources->TierDatas.size()];
        _pictureName = data.Sprite;
        colour = data.EnemyColor;
    }
    if (!TierPicture) return;
    TierPicture->Sprite = _pictureName;
    TierPicture->Colour = colour;
    TierPicture->Locked = locked;
}

// Sets the same nodes as ShowUnlocked, each the opposite way. The popup is reused from step to
// step, so a node switched in one must be switched in the other or it keeps its old state.
void TierPopup::ShowLocked() {
    if (TierLock) TierLock->SetActive(true);
    if (TierBadge) TierBadge->GetNode().SetActive(false);
    if (SelectButton) SelectButton->GetNode().SetActive(false);
    if (TierCrownText) TierCrownText->GetNode().SetActive(false);
    // Names the tier below: on tier 5 it reads "Reach Tier 4 Level 100 to Unlock". The text
    // decides nothing; the lock follows HighestTier.
    if (TierLevelText) TierLevelText->SetText("Reach Tier " + std::to_string(_cursor - 1) + " Level 100 to Unlock");
}

// Needs a profile; Refresh calls it for unlocked tiers, where one is present.
void TierPopup::ShowUnlocked() {
    if (TierLock) TierLock->SetActive(false);
    if (TierBadge) TierBadge->GetNode().SetActive(true);
    if (SelectButton) SelectButton->GetNode().SetActive(true);
    if (TierCrownText) TierCrownText->GetNode().SetActive(true);
    const std::vector<int>& levels = _userController->GetUser()->HighestTiers;
    // Levels are stored from tier 1 at index 0, and the list may be shorter than the tiers. With
    // {120, 40}, tier 2 shows 40 and tier 3 shows 0.
    int level = _cursor - 1 < static_cast<int>(levels.size()) ? levels[_cursor - 1] : 0;
    if (TierLevelText) TierLevelText->SetText("Highest Level: " + Methods::NotateInt(BigNumber(level)));
    // The economy is looked up at each refresh through the menu scene, which may be absent. The
    // crown label then keeps the text it had.
    EconomyController* economy =
        MenuSceneController::Instance ? MenuSceneController::Instance->EconomyController : nullptr;
    if (TierCrownText && economy)
        TierCrownText->SetText("<sprite=0> x " +
                               Methods::NotateFloat(BigNumber(economy->GetTierCrownMultiplier(_cursor)), 2));
}

}  // namespace ringfort
