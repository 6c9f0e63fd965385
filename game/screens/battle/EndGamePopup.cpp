/*
 * Closes a run: it writes the result into the user's profile, fills the popup's texts, reports the
 * run and leads back to the menu. Build creates the widgets and stores the services, Awake
 * connects the home button, and Init does the bookkeeping once the popup opens. Init's steps
 * depend on their order, because several read the same User that others change: the old best is
 * read before the new one is stored, and analytics go out before the tier and crowns move on. The
 * home button then opens the menu scene and closes the popup.
 */
#include "game/screens/battle/EndGamePopup.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/analytics/TrackingController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/screens/widgets/PopupController.h"
#include "game/systems/device/AudioController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>
#include <string>

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr float BODY_WIDTH = 900.0f;
// Before Init grows it for the bonus line.
constexpr float BODY_START_HEIGHT = 600.0f;
constexpr Vec2 LINE{800.0f, 56.0f};
constexpr Vec2 HOME_SIZE{520.0f, 124.0f};
constexpr float WAVE_SIZE = 84.0f;

// Lines are anchored to the body's top edge, so y is negative going down and they keep their
// distance from that edge when the body grows taller.
Text& Line(Node& body, const std::string& name, float y, float height, float size, Color colour, bool bold = false) {
    return UiFactory::Label(body, name, "", TOP, {LINE.x, height}, {0.0f, y}, size, colour, bold);
}

// A ribbon riding on the body's top edge: its own node draws the band, then the words.
Text& Ribbon(Node& body) {
    Node* node = body.CreateChild("TierUnlockedText");
    node->AddComponent<RectTransform>()->SetAnchor(TOP, {600.0f, 96.0f}, {0.0f, 60.0f});
    auto* band = node->AddComponent<Image>();
    band->Colour = UiPalette::Accent;
    band->CornerRadius = 48.0f;
    band->RaycastTarget = false;
    auto* text = node->AddComponent<Text>();
    text->FontSize = UiPalette::BodySize;
    text->Bold = true;
    text->Colour = UiPalette::ButtonText;
    return *text;
}

}  // namespace

// Only long-lived services are stored here; the controllers of the run itself are fetched by
// TakeRun when Init is called.
void EndGamePopup::Build(Node& root, const GameContext& context) {
    root.AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {BODY_WIDTH, BODY_START_HEIGHT});
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<EndGamePopup>();
    popup->_userController = context.Users;
    popup->_byteBrewController = context.ByteBrew;
    popup->_trackingController = context.Tracking;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::Panel(root, "Content", {0.5f, 0.5f}, {BODY_WIDTH, BODY_START_HEIGHT}, {},
                                    UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the body stay off the backdrop
    panel.OutlineWidth = 4.0f;
    panel.OutlineColour = UiPalette::PanelLight;
    Node& body = panel.GetNode();
    popup->ContentTransform = body.GetComponent<RectTransform>();

    UiFactory::Label(body, "TitleText", "Run Over", TOP, {LINE.x, 100.0f}, {0.0f, -95.0f}, UiPalette::HeadingSize,
                     UiPalette::Text, true);
    popup->TierText = &Line(body, "TierText", -173.0f, LINE.y, UiPalette::SmallSize, UiPalette::TextMuted);
    // Named apart from the battle screen's wave text, which stays behind the popup.
    popup->WaveText = &Line(body, "EndWaveText", -249.0f, 96.0f, WAVE_SIZE, UiPalette::Text, true);
    popup->TierHighestWaveText =
        &Line(body, "TierHighestWaveText", -325.0f, LINE.y, UiPalette::BodySize, UiPalette::TextMuted);
    popup->RewardCrownText =
        &Line(body, "RewardCrownText", -390.0f, 72.0f, UiPalette::HeadingSize, UiPalette::Accent, true);
    // "<sprite=0>" in the text refers to entry 0 of this set, so the crown has to stay first.
    popup->RewardCrownText->IconSet = {IconId::Crown};
    popup->PermaCrownText = &Line(body, "PermaCrownText", -453.0f, 52.0f, UiPalette::SmallSize, UiPalette::Cash, true);
    popup->PermaCrownText->IconSet = {IconId::Crown};
    // Stays hidden until PayPermanentCrown has an amount to show and has made room for the line.
    popup->PermaCrownText->GetNode().SetActive(false);
    popup->TierUnlockedText = &Ribbon(body);
    popup->TierUnlockedText->GetNode().SetActive(false);

    popup->NewBestText = &UiFactory::Label(body, "NewBestText", "New Best!", TOP, {220.0f, 60.0f}, {300.0f, -249.0f},
                                           UiPalette::SmallSize, UiPalette::Accent, true);
    popup->NewBestText->GetNode().SetActive(false);
    // Under the body, so the body keeps its measured layout.
    Image& summary = UiFactory::Panel(root, "SummaryPanel", {0.5f, 0.5f}, {BODY_WIDTH, 90.0f}, {0.0f, -445.0f},
                                      UiPalette::Panel, UiPalette::CornerRadius);
    summary.RaycastTarget = true;
    popup->SummaryText = &UiFactory::Label(summary.GetNode(), "SummaryText", "", {0.5f, 0.5f},
                                           {BODY_WIDTH - 40.0f, 70.0f}, {}, UiPalette::SmallSize, UiPalette::Text);
    popup->HomeButton = &UiFactory::LabelButton(body, "HomeButton", "Home", TOP, HOME_SIZE, {0.0f, -460.0f},
                                                UiPalette::Accent, UiPalette::ButtonText);
    popup->HomeButtonRectTransfrom = popup->HomeButton->GetNode().GetComponent<RectTransform>();
}

void EndGamePopup::Awake() {
    if (HomeButton) _homeClicked = HomeButton->OnClick.Subscribe([this] { HomeButtonClicked(); });
}

// Without a running game both pointers keep their value, null at first. Init then counts the run
// as wave 1 with zero crowns and leaves the summary unfilled.
void EndGamePopup::TakeRun() {
    if (GameController* game = GameController::Instance) {
        _levelController = game->LevelController;
        _runController = game->RunController;
    }
}

void EndGamePopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb("EndGamePopup Opened");
    // A tap on the dark backdrop must not dismiss the popup, as the way out is the home button,
    // which also opens the menu. This and the callback are set before the user check, so the
    // button still works without a profile.
    CloseOnClickDark = false;
    Callback = std::move(onComplete);
    TakeRun();
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    user->IsInGame = false;

    // Copied now because UnlockNextTier may change CurrentTier, while the steps below all mean the
    // tier that was played.
    int tier = user->CurrentTier;
    int wave = _levelController ? _levelController->CurrentWave() : 1;
    // Has to be read before RecordBestWave overwrites it; afterwards wave > bestBefore could no
    // longer tell a new best. A tier with no entry gives 0, so its first run counts as one, while
    // equalling the old best does not.
    int bestBefore = HighestWaveOfTier(*user, tier);
    RecordBestWave(*user, tier, wave);
    if (_runController) _runController->RecordEndedRun(wave);
    if (NewBestText) NewBestText->GetNode().SetActive(wave > bestBefore);
    if (wave > bestBefore) AudioController::PlayShared(GameSound::Reward);
    FillTexts(*user, tier, wave);
    // Sent before the bonus is paid, so the reported crown balance excludes it, and after
    // RecordBestWave, so the tier's best includes this run.
    SendAnalytics(*user, tier, wave);
    BigNumber earned = EarnedCrown();
    if (RewardCrownText) RewardCrownText->SetText("<sprite=0>" + Methods::Notate(earned, 2));
    if (SummaryText && _runController)
        SummaryText->SetText(
            Summary(_runController->Kills, _runController->EarnedCash, earned, wave, _runController->PlaySeconds));
    UnlockNextTier(*user, tier, wave);
    PayPermanentCrown(*user, earned);
    if (_trackingController) _trackingController->SendAdjustEvent("achieve_level");
}

// The list is indexed by tier - 1 and grows on demand. With {40}, tier 3 and wave 12, the index is
// 2: the list is padded to {40, 0} and 12 is appended, giving {40, 0, 12}. Tiers below 1 have no
// entry and are ignored.
void EndGamePopup::RecordBestWave(User& user, int tier, int wave) {
    if (tier < 1) return;
    auto index = static_cast<std::size_t>(tier - 1);
    // A list that skipped tiers is padded so that entry t - 1 always belongs to tier t.
    if (user.HighestWaves.size() < index) user.HighestWaves.resize(index, 0);
    if (user.HighestWaves.size() == index) {
        user.HighestWaves.push_back(wave);
        return;
    }
    // A worse run leaves the record alone: wave 30 against a stored 40 keeps 40.
    user.HighestWaves[index] = std::max(user.HighestWaves[index], wave);
}

std::string EndGamePopup::Summary(int kills, const BigNumber& cash, const BigNumber& crowns, int waves,
                                  double seconds) {
    // Fractions are dropped and negative times count as zero. 125.7 seconds becomes 125 and reads
    // 2:05, the seconds being padded to two digits; minutes are not split into hours, so 3725
    // seconds reads 62:05.
    long whole = std::max(0L, static_cast<long>(seconds));
    std::string secondsText = std::to_string(whole % 60);
    if (secondsText.size() < 2) secondsText = "0" + secondsText;
    return "Kills " + std::to_string(kills) + "  $" + Methods::Notate(cash, 2) + "  Crowns " +
           Methods::Notate(crowns, 2) + "  Waves " + std::to_string(waves) + "  " + std::to_string(whole / 60) + ":" +
           secondsText;
}

int EndGamePopup::HighestWaveOfTier(const User& user, int tier) {
    // The lower bound is tested first because a tier of 0 or less would wrap to a huge or wrong
    // index once cast to an unsigned type.
    if (tier < 1 || static_cast<std::size_t>(tier) > user.HighestWaves.size()) return 0;
    return user.HighestWaves[static_cast<std::size_t>(tier - 1)];
}

void EndGamePopup::FillTexts(const User& user, int tier, int wave) {
    if (WaveText) WaveText->SetText("Wave: " + std::to_string(wave));
    if (TierHighestWaveText)
        TierHighestWaveText->SetText("Highest Wave: " + std::to_string(HighestWaveOfTier(user, tier)));
    if (TierText) TierText->SetText("Tier: " + std::to_string(tier));
}

// The level event carries the wave just reached, and the run event adds the tier's best. The
// statuses are fixed, since this popup only reports runs that have ended.
void EndGamePopup::SendAnalytics(const User& user, int tier, int wave) {
    if (!_byteBrewController) return;
    _byteBrewController->SendLevelEvent(wave, LEVEL_STATUS_FAILED, user.Crown);
    _byteBrewController->SendRunEvent(user.RunCount, wave, RUN_STATUS_COMPLETED, user.Crown,
                                      HighestWaveOfTier(user, tier));
}

void EndGamePopup::UnlockNextTier(User& user, int tier, int wave) {
    // Hidden first, so the early return below leaves no ribbon behind.
    if (TierUnlockedText) TierUnlockedText->GetNode().SetActive(false);
    // Replaying an older tier changes nothing: with HighestTier 5, wave 100 on tier 3 returns
    // here. With HighestTier 3 the same run goes on and sets both tiers to 4.
    if (wave < TIER_UNLOCK_WAVE || user.HighestTier >= tier + 1) return;
    if (TierUnlockedText) {
        TierUnlockedText->SetText("Tier " + std::to_string(tier + 1) + " Unlocked");
        TierUnlockedText->GetNode().SetActive(true);
    }
    user.CurrentTier = tier + 1;
    user.HighestTier = tier + 1;
}

// Adds only the bonus to the balance: 30 earned crowns pay 15, so a balance of 200 becomes 215.
// The line and the larger layout appear even when the bonus is zero.
void EndGamePopup::PayPermanentCrown(const User& user, const BigNumber& earned) {
    BigNumber bonus = earned * PERMA_CROWN_FACTOR;
    if (_userController) _userController->SetCrown(user.Crown + bonus);
    // The body grows from 600 to 713.1 and the button drops from -460 to -543. Left in place, the
    // 124 tall button would cover the bonus line at -453.
    if (ContentTransform) ContentTransform->SizeDelta.y = _permaCrownHeight;
    if (HomeButtonRectTransfrom) HomeButtonRectTransfrom->AnchoredPosition = PERMA_CROWN_HOME_POSITION;
    if (PermaCrownText) {
        PermaCrownText->SetText("Permanent bonus +<sprite=0>" + Methods::Notate(bonus, 2));
        PermaCrownText->GetNode().SetActive(true);
    }
}

// Counts as zero when there is no run, which lets Init show and pay it without a check of its own.
BigNumber EndGamePopup::EarnedCrown() const { return _runController ? _runController->EarnedCrown : BigNumber(0); }

void EndGamePopup::HomeButtonClicked() {
    if (HomeButton) HomeButton->Interactable = false;  // one trip to the menu
    if (_scenes) _scenes->OpenScene("MenuScene", SceneTransition::Black);
    Close();
}

}  // namespace ringfort
