#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class DrawList;

/// A node whose subtree is drawn in screen space after the world (a UI canvas). The scene
/// renderer draws roots by SortOrder, lower first.
class ScreenSpaceRoot : public Component {
public:
    /// Drawing order among screen roots (higher is on top).
    virtual int SortOrder() const = 0;
    /// Sets up the list's screen pass for a window of the given pixel size.
    virtual void BeginScreenPass(DrawList& list, int windowWidth, int windowHeight) const = 0;
};

}  // namespace ringfort
