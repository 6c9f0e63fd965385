#pragma once

#include "engine/ui/LayoutGroup.h"

namespace ringfort {

/// A column: children from the top down.
class VerticalLayout : public LayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

}  // namespace ringfort
