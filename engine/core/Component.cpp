#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace ringfort {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_destroyed || !_node->ActiveInHierarchy()) return;
    if (enabled)
        _node->GetScene().Activate(*this);
    else
        _node->GetScene().Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _awoken && !_destroyed && _node->ActiveInHierarchy(); }

std::weak_ptr<const void> Component::LifeToken() {
    if (!_life && !_destroyed) _life = std::make_shared<char>(0);
    return _life;
}

}  // namespace ringfort
