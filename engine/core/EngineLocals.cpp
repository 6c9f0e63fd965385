#include "engine/core/EngineLocals.h"

namespace ringfort {

void EngineLocals::Clear() {
    // An object's destructor may still reach objects made before it, so those go later.
    while (!_madeOrder.empty()) {
        std::size_t slot = _madeOrder.back();
        _madeOrder.pop_back();
        Owned object = std::move(_slots[slot]);
        object.reset();
    }
    _slots.clear();
}

}  // namespace ringfort
