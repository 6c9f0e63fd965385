#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

#include <string>

namespace ringfort {

class Image;
class Node;
class Scene;

/// How a scene change is covered: a fade through white or through black.
enum class SceneTransition { White = 0, Black = 1 };

/// The one way of changing scene: a full-screen fade to opaque, the load, and a fade back once
/// the new scene is active.
class SceneLoadingController : public Component {
public:
    /// Sorting order of the overlay's canvas: above every other element.
    static constexpr int OVERLAY_SORTING_ORDER = 10000;

    /// The full-screen overlay; hidden while no transition runs.
    Image* DarkImage = nullptr;

    /// Builds the controller's node and its overlay under parent.
    static SceneLoadingController& Create(Node& parent);

    /// Fades out, loads sceneName in place of the current scene, fades back in.
    void OpenScene(const std::string& sceneName, SceneTransition transition);

    /// True from the start of the fade-out until the fade-in has ended.
    bool IsTransitioning() const { return _transitioning; }

private:
    void OnFadedOut(const std::string& sceneName);
    void OnActiveSceneChanged(Scene& scene);
    void SetOverlayAlpha(float alpha);

    Color _whiteColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color _darkColor{0.0f, 0.0f, 0.0f, 0.0f};
    float _fadeInSpeed = 0.5f;
    float _fadeOutSpeed = 0.5f;
    TweenPtr _fade;
    Subscription _sceneChanged;
    bool _transitioning = false;
};

}  // namespace ringfort
