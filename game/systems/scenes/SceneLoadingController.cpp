/*
 * Covers a scene change with a full-screen image. OpenScene raises the image's alpha from 0 to 1,
 * OnFadedOut then starts the load, and OnActiveSceneChanged brings the alpha back to 0. The steps
 * share _fade and _sceneChanged, so a new request can cancel what an earlier one left pending.
 * Create must have run first, since it supplies the DarkImage that the other methods draw on.
 */
#include "game/systems/scenes/SceneLoadingController.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/profile/PlayerPrefs.h"

namespace ringfort {

SceneLoadingController& SceneLoadingController::Create(Node& parent) {
    Node* node = parent.CreateChild("SceneLoadingController");
    auto* controller = node->AddComponent<SceneLoadingController>();
    Node* canvasNode = node->CreateChild("SceneTransitionCanvas");
    canvasNode->AddComponent<Canvas>()->SortingOrder = OVERLAY_SORTING_ORDER;
    canvasNode->AddComponent<RectTransform>()->SetStretch();
    Node* imageNode = canvasNode->CreateChild("DarkImage");
    imageNode->AddComponent<RectTransform>()->SetStretch();
    controller->DarkImage = imageNode->AddComponent<Image>();
    controller->DarkImage->Colour = controller->_darkColor;
    imageNode->SetActive(false);
    return *controller;
}

void SceneLoadingController::SetOverlayAlpha(float alpha) { DarkImage->Colour = DarkImage->Colour.WithAlpha(alpha); }

void SceneLoadingController::OpenScene(const std::string& sceneName, SceneTransition transition) {
    if (_fade) _fade->Kill();
    _sceneChanged.Reset();
    _transitioning = true;
    // Both colours start with alpha 0, so the image is still invisible at the moment it is
    // activated.
    DarkImage->Colour = transition == SceneTransition::White ? _whiteColor : _darkColor;
    DarkImage->GetNode().SetActive(true);
    _fade = Tween::Float(0.0f, 1.0f, _fadeInSpeed, [this](float a) { SetOverlayAlpha(a); });
    _fade->SetOwner(&GetNode()).OnComplete([this, sceneName] { OnFadedOut(sceneName); });
}

void SceneLoadingController::OnFadedOut(const std::string& sceneName) {
    // Subscribed before LoadScene, so a change raised during that call is caught too.
    _sceneChanged =
        SceneManager::Main().ActiveSceneChanged.Subscribe([this](Scene& scene) { OnActiveSceneChanged(scene); });
    PlayerPrefs::Save();
    SceneManager::Main().LoadScene(sceneName);
}

void SceneLoadingController::OnActiveSceneChanged(Scene&) {
    // One change per request: dropping the subscription keeps a later scene change from starting
    // another fade.
    _sceneChanged.Reset();
    _fade = Tween::Float(1.0f, 0.0f, _fadeOutSpeed, [this](float a) { SetOverlayAlpha(a); });
    _fade->SetOwner(&GetNode()).OnComplete([this] {
        DarkImage->GetNode().SetActive(false);
        _transitioning = false;
    });
}

}  // namespace ringfort
