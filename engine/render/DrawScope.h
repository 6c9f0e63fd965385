#pragma once

namespace ringfort {

class DrawList;

/// Implemented by components that change how their node's subtree draws (a clip, an alpha):
/// the scene renderer calls BeginScope before the subtree and EndScope after it.
class DrawScope {
public:
    virtual ~DrawScope() = default;
    /// Before the node's own drawing and its children's.
    virtual void BeginScope(DrawList& list) = 0;
    /// After the last child has drawn.
    virtual void EndScope(DrawList& list) = 0;
    /// True for scopes that apply even while their component is switched off (a scroll view's
    /// clip stays when its scrolling is held still).
    virtual bool ScopesWhileDisabled() const { return false; }
};

}  // namespace ringfort
