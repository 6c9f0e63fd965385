/*
 * Walks the node trees and fills a DrawList for one frame. Collect sets up the world view from the
 * main camera and draws each tree outside the enabled screen roots, then draws those roots in sort
 * order, each as its own screen pass. On every visited node the scopes open first, then its
 * components and children draw, and the scopes close last, so a scope covers the whole subtree.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawScope.h"
#include "engine/render/ScreenSpaceRoot.h"

#include <algorithm>

namespace ringfort {

namespace {

// The persistent scene comes first, which also decides the order of screen roots with equal sort
// orders.
template <class Fn>
void ForEachScene(SceneManager& scenes, Fn&& fn) {
    fn(scenes.PersistentScene());
    if (Scene* active = scenes.ActiveScene()) fn(*active);
}

bool IsLive(const Component& c) { return c.IsEnabled() && !c.GetNode().IsDestroyed(); }

// Some scopes stay in force while their component is disabled, so IsLive would be too strict here.
bool Scopes(const Component& c, const DrawScope& scope) {
    return !c.GetNode().IsDestroyed() && (c.IsEnabled() || scope.ScopesWhileDisabled());
}

// Calls the scopes of a node's components; returns how many began.
int BeginScopes(Node& node, DrawList& list) {
    int count = 0;
    for (const auto& c : node.Components()) {
        if (auto* scope = dynamic_cast<DrawScope*>(c.get()); scope && Scopes(*c, *scope)) {
            scope->BeginScope(list);
            ++count;
        }
    }
    return count;
}

// Closes in reverse order so scopes nest. The Scopes test is made again, so its answer must not
// change while the subtree draws, or begins and ends would not pair up.
void EndScopes(Node& node, DrawList& list) {
    const auto& components = node.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (auto* scope = dynamic_cast<DrawScope*>(it->get()); scope && Scopes(**it, *scope)) scope->EndScope(list);
}

void DrawComponents(Node& node, DrawList& list, int sortKey) {
    for (const auto& c : node.Components()) {
        if (!c->Draws() || !IsLive(*c)) continue;
        // Set anew for every component, since OnDraw may change the key, as ParticleBurst does,
        // and it would otherwise carry over to the next one.
        list.SetSortKey(sortKey);
        c->OnDraw(list);
    }
}

}  // namespace

void SceneRenderer::FindScreenRoots(Node& node, std::vector<ScreenSpaceRoot*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* root = node.GetComponent<ScreenSpaceRoot>(); root && root->IsEnabled()) {
        out.push_back(root);
        return;  // nested roots draw as part of this one
    }
    for (const auto& child : node.Children()) FindScreenRoots(*child, out);
}

std::vector<ScreenSpaceRoot*> SceneRenderer::ScreenRoots(SceneManager& scenes) {
    std::vector<ScreenSpaceRoot*> roots;
    ForEachScene(scenes, [&](Scene& scene) {
        for (const auto& node : scene.Roots()) FindScreenRoots(*node, roots);
    });
    // A stable sort keeps tree order among equal sort orders, so overlapping roots do not swap
    // between frames.
    std::stable_sort(roots.begin(), roots.end(), [](const ScreenSpaceRoot* a, const ScreenSpaceRoot* b) {
        return a->SortOrder() < b->SortOrder();
    });
    return roots;
}

void SceneRenderer::DrawWorld(Node& node, DrawList& list) {
    if (!node.ActiveInHierarchy()) return;
    // Enabled screen roots wait for their own pass; a disabled one is no barrier, and its subtree
    // draws in the world.
    if (auto* root = node.GetComponent<ScreenSpaceRoot>(); root && root->IsEnabled()) return;
    int scopes = BeginScopes(node, list);
    DrawComponents(node, list, 0);
    for (const auto& child : node.Children()) DrawWorld(*child, list);
    if (scopes > 0) EndScopes(node, list);
}

// Unlike DrawWorld it does not stop at screen roots, so nested ones, which FindScreenRoots leaves
// out, are drawn here within the outer pass.
void SceneRenderer::DrawSubtree(Node& node, DrawList& list) {
    if (!node.ActiveInHierarchy()) return;
    int scopes = BeginScopes(node, list);
    DrawComponents(node, list, 0);
    for (const auto& child : node.Children()) DrawSubtree(*child, list);
    if (scopes > 0) EndScopes(node, list);
}

void SceneRenderer::Collect(SceneManager& scenes, DrawList& list, int windowWidth, int windowHeight) {
    list.Clear();
    Camera* camera = Camera::Main();
    if (camera && camera->IsActiveAndEnabled()) {
        list.SetBackground(camera->BackgroundColour);
        list.BeginWorld(camera->GetNode().Position(), camera->OrthographicSize, windowWidth, windowHeight);
    } else {
        // With no active camera the view centres on the origin with size 5, and the background
        // stays as Clear left it.
        list.BeginWorld({}, 5.0f, windowWidth, windowHeight);
    }
    ForEachScene(scenes, [&](Scene& scene) {
        for (const auto& node : scene.Roots()) DrawWorld(*node, list);
    });
    _roots = ScreenRoots(scenes);
    for (ScreenSpaceRoot* root : _roots) {
        // Must precede the root's subtree, whose commands belong to the pass it opens.
        root->BeginScreenPass(list, windowWidth, windowHeight);
        DrawSubtree(root->GetNode(), list);
    }
}

}  // namespace ringfort
