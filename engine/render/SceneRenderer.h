#pragma once

#include <vector>

namespace ringfort {

class DrawList;
class Node;
class SceneManager;
class ScreenSpaceRoot;

/// Fills a DrawList from the persistent and active scenes: the world's drawing components
/// (ordered by their sort keys, stable in hierarchy order), then each screen root's subtree by
/// sort order, in hierarchy order (later siblings on top).
class SceneRenderer {
public:
    /// Collects this frame's commands for a window of the given pixel size.
    void Collect(SceneManager& scenes, DrawList& list, int windowWidth, int windowHeight);
    /// Active screen roots of both scenes in drawing order (bottom first).
    static std::vector<ScreenSpaceRoot*> ScreenRoots(SceneManager& scenes);

private:
    void DrawWorld(Node& node, DrawList& list);
    void DrawSubtree(Node& node, DrawList& list);
    static void FindScreenRoots(Node& node, std::vector<ScreenSpaceRoot*>& out);

    std::vector<ScreenSpaceRoot*> _roots;
};

}  // namespace ringfort
