#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace ringfort::testing {

/// A component that does nothing of its own: what the handles under test refer to.
class Bystander : public Component {};

/// The ways a component in a scene stops existing.
enum class Ending { OwnNodeDestroyed, ParentDestroyed, SceneChanged };

inline const char* EndingName(Ending ending) {
    switch (ending) {
        case Ending::OwnNodeDestroyed:
            return "its own node destroyed";
        case Ending::ParentDestroyed:
            return "its parent node destroyed";
        case Ending::SceneChanged:
            return "the scene changed";
    }
    return "?";
}

inline const std::vector<Ending>& AllEndings() {
    static const std::vector<Ending> endings{Ending::OwnNodeDestroyed, Ending::ParentDestroyed, Ending::SceneChanged};
    return endings;
}

/// Two components: Doomed on a child node in the active scene, which End destroys, and Survivor
/// in the persistent scene, which outlives every scene change.
class DoomedAndSurvivor {
public:
    explicit DoomedAndSurvivor(Engine& engine) : _engine(engine) {
        engine.Scenes().RegisterScene("Stage", [](Scene& scene) {
            scene.CreateNode("parent")->CreateChild("doomed")->AddComponent<Bystander>();
        });
        engine.Scenes().RegisterScene("Elsewhere", [](Scene&) {});
        engine.Scenes().LoadScene("Stage");
        engine.Scenes().ApplyPendingLoad();
        _doomed = engine.Scenes().ActiveScene()->Find("doomed")->GetComponent<Bystander>();
        _survivor = engine.Scenes().PersistentScene().CreateNode("survivor")->AddComponent<Bystander>();
    }

    Bystander& Doomed() const { return *_doomed; }
    Bystander& Survivor() const { return *_survivor; }

    /// Destroys Doomed the given way, completely: by the time this returns the component is
    /// gone, without a frame having run.
    void End(Ending ending) {
        Scene& scene = *_engine.Scenes().ActiveScene();
        switch (ending) {
            case Ending::OwnNodeDestroyed:
                _doomed->GetNode().Destroy();
                scene.FlushDestroyed();
                break;
            case Ending::ParentDestroyed:
                _doomed->GetNode().Parent()->Destroy();
                scene.FlushDestroyed();
                break;
            case Ending::SceneChanged:
                _engine.Scenes().LoadScene("Elsewhere");
                _engine.Scenes().ApplyPendingLoad();
                break;
        }
        _doomed = nullptr;
    }

private:
    Engine& _engine;
    Bystander* _doomed = nullptr;
    Bystander* _survivor = nullptr;
};

}  // namespace ringfort::testing
