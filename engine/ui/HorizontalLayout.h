#pragma once

#include "engine/ui/LayoutGroup.h"

namespace ringfort {

/// A row: children from the left.
class HorizontalLayout : public LayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

}  // namespace ringfort
