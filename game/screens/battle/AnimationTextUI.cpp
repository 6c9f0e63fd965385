/*
 * Shows a short text at a world position, lets it wait, then raises and fades it and reports
 * completion through an event. Two rectangles share the movement: Place puts the root on the
 * canvas, while Play animates the inner text relative to it, so a text can follow a node while it
 * rises. A new text replaces the running animation.
 */
#include "game/screens/battle/AnimationTextUI.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TEXT_BOX{360.0f, 80.0f};
// Canvas units of the rise; the field's default is a fraction meant for a world-scaled canvas.
constexpr float SCENE_RISE = 70.0f;

}  // namespace

void AnimationTextUI::BuildTemplate(Node& root) {
    root.AddComponent<RectTransform>()->SetAnchor({0.0f, 0.0f}, {0.0f, 0.0f});
    auto* ui = root.AddComponent<AnimationTextUI>();
    ui->AlphaGroup = root.AddComponent<CanvasGroup>();
    // The text floats over the screen and must not catch touches meant for what lies below.
    ui->AlphaGroup->BlocksRaycasts = false;
    ui->AlphaGroup->Interactable = false;
    ui->MoveYAmount = SCENE_RISE;
    Node* inner = root.CreateChild("Text");
    ui->TextRectTransform = inner->AddComponent<RectTransform>();
    ui->TextRectTransform->SetAnchor({0.5f, 0.5f}, TEXT_BOX);
    // The member Text hides the type of the same name here, hence the class keyword.
    ui->Text = inner->AddComponent<class Text>();
    ui->Text->FontSize = UiPalette::BodySize;
    ui->Text->Bold = true;
    ui->Text->Wrap = false;
    ui->Text->Shadow = true;
    ui->Text->IconSet = {IconId::Crown};
}

// A finished run leaves the text transparent and raised, so a reused one is put back to its
// starting look. The follow target is dropped too, or the text would jump to the previous user's
// node.
void AnimationTextUI::OnSpawn() {
    if (AlphaGroup) AlphaGroup->Alpha = 1.0f;
    InnerLocalY(0.0f);
    if (TextRectTransform) TextRectTransform->GetNode().SetLocalScale({1.0f, 1.0f});
    _followTransform = nullptr;
}

void AnimationTextUI::OnDespawn() { Stop(); }

void AnimationTextUI::ShowText(const std::string& text, Vec2 worldPosition) {
    Place(worldPosition);
    Play(text, false);
}

void AnimationTextUI::UpdateText(const std::string& text, Vec2 worldPosition) {
    Place(worldPosition);
    Play(text, true);
}

void AnimationTextUI::SetColor(Color color) {
    if (Text) Text->Colour = color;
}

void AnimationTextUI::SetSpriteAsset(std::vector<IconId> icons) {
    if (Text) Text->IconSet = std::move(icons);
}

bool AnimationTextUI::IsAnimating() const { return _sequence && _sequence->IsActive(); }

void AnimationTextUI::LateUpdate() {
    // Once the target is destroyed, the text stays at its last place and finishes there.
    if (_followTransform && !_followTransform->IsDestroyed()) Place(_followTransform->Position());
}

void AnimationTextUI::Place(Vec2 worldPosition) {
    Camera* camera = Camera::Main();
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!camera || !rect) return;
    Vec2 pixels = camera->WorldToScreen(worldPosition, AppSettings::ScreenWidth, AppSettings::ScreenHeight);
    Vec2 point = Canvas::ScreenToCanvas(pixels);
    // OffsetY is added after the conversion, so it counts in canvas units and not in world units.
    rect->AnchoredPosition = {point.x, point.y + OffsetY};
}

void AnimationTextUI::Play(const std::string& text, bool scalePop) {
    // The old sequence has to go first, or both would drive the same position and alpha.
    Stop();
    if (Text) Text->SetText(text);
    InnerLocalY(0.0f);
    // Without these parts the text is set but no sequence starts, so no completion is raised.
    if (!TextRectTransform || !AlphaGroup) return;
    Node& inner = TextRectTransform->GetNode();
    inner.SetLocalScale({1.0f, 1.0f});
    AlphaGroup->Alpha = 1.0f;
    _sequence = Sequence::Create();
    _sequence->SetOwner(&GetNode());
    if (scalePop) {
        TweenPtr pop = NodeTweens::Scale(inner, ScaleAmount, ScaleDuration);
        // Two yoyo loops scale up and back, so the pop takes twice ScaleDuration and ends at
        // normal size.
        pop->SetLoops(2, LoopType::Yoyo);
        _sequence->Append(pop);
    }
    TweenPtr rise = UiTweens::AnchorPositionY(*TextRectTransform, MoveYAmount, MoveDuration);
    rise->SetDelay(WaitDuration);
    _sequence->Append(rise);
    // The fade waits with the rise: a joined tween starts where the rise's delay starts, and a
    // text that faded while it waited would never be read.
    TweenPtr fade = UiTweens::Fade(*AlphaGroup, 0.0f, MoveDuration);
    fade->SetDelay(WaitDuration);
    _sequence->Join(fade);
    // The callback captures this, so the sequence must not outlive the component; OnDespawn stops
    // it for that reason.
    _sequence->OnComplete([this] { AnimationTextUICompleted.Raise(*this, _key); });
}

void AnimationTextUI::Stop() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void AnimationTextUI::InnerLocalY(float y) {
    if (TextRectTransform) TextRectTransform->AnchoredPosition.y = y;
}

}  // namespace ringfort
