/*
 * Shows a short message in a box that animates in and out on one tween sequence. Build creates the
 * nodes once and leaves the box inactive; Show can then be called repeatedly, each call ending a
 * running animation and starting over from the same state. The sequence is kept in _sequence so
 * that Show, IsAnimating and OnDestroy can reach it.
 */
#include "game/screens/widgets/WarningUI.h"

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 BOX_SIZE{900.0f, 150.0f};
// The box slides down from under the top edge into the upper quarter of the screen.
constexpr float START_Y = -180.0f;
constexpr float END_Y = -330.0f;

}  // namespace

void WarningUI::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    auto* warning = root.AddComponent<WarningUI>();
    warning->AnimationStartAnchoredPosition = START_Y;
    warning->AnimationEndAnchoredPosition = END_Y;
    Image& box = UiFactory::Panel(root, "MessageBox", {0.5f, 1.0f}, BOX_SIZE, {0.0f, START_Y}, UiPalette::PanelLight,
                                  UiPalette::CornerRadius);
    box.OutlineWidth = 4.0f;
    box.OutlineColour = UiPalette::Accent;
    warning->MessageRectTransform = box.GetNode().GetComponent<RectTransform>();
    warning->AlphaGroup = box.GetNode().AddComponent<CanvasGroup>();
    // A toast informs; it never takes a touch meant for what lies beneath.
    warning->AlphaGroup->BlocksRaycasts = false;
    // The qualified name is needed because the member WarningUI::Text hides the type Text here.
    ringfort::Text& text =
        UiFactory::Label(box.GetNode(), "MessageText", "", {0.5f, 0.5f}, BOX_SIZE - Vec2{60.0f, 20.0f}, {},
                         UiPalette::BodySize, UiPalette::Text, true);
    text.AutoSize = true;
    text.MinFontSize = UiPalette::SmallSize * 0.75f;
    warning->Text = &text;
    box.GetNode().SetActive(false);
}

void WarningUI::Show(const std::string& message) {
    if (Text) Text->SetText(message);
    // The old sequence ends before anything is reset, so two animations never drive the box
    // together and whatever values the old one leaves are overwritten below.
    if (_sequence && _sequence->IsActive()) _sequence->Kill(true);
    _sequence.reset();
    if (!MessageRectTransform || !AlphaGroup) return;
    AlphaGroup->Alpha = 0.0f;
    Node& box = MessageRectTransform->GetNode();
    box.SetActive(true);
    MessageRectTransform->AnchoredPosition = {0.0f, AnimationStartAnchoredPosition};
    box.SetLocalScale({1.0f, 1.0f});

    auto sequence = Sequence::Create();
    sequence->Insert(0.0f, UiTweens::Fade(*AlphaGroup, 1.0f, AnimationDuration));
    sequence->Insert(0.0f,
                     UiTweens::AnchorPositionY(*MessageRectTransform, AnimationEndAnchoredPosition, AnimationDuration));
    // With the default duration of 0.5 the hold lasts until 2.0 seconds and the fade out ends at
    // 2.3. The box then stays active but fully transparent.
    sequence->Insert(AnimationDuration + HOLD_DURATION, UiTweens::Fade(*AlphaGroup, 0.0f, FADE_OUT_DURATION));
    sequence->SetOwner(&GetNode());
    _sequence = sequence;
}

bool WarningUI::IsAnimating() const { return _sequence && _sequence->IsActive(); }

void WarningUI::OnDestroy() {
    // The tweens refer to this toast's components, so they must not keep running once it is
    // destroyed.
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

}  // namespace ringfort
