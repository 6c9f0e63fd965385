/*
 * Tests the comparison that tells whether two recorded frames would draw the same thing. Helpers
 * record a fixed frame into a list, optionally with one variation, and the tests compare it with
 * an unvaried one. Equality must hold for separately recorded lists, and a single changed input
 * must break it.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ringfort {
namespace {

// A small frame: a world pass with two sort keys and a polygon, then a clipped screen pass
// with a panel and a label.
void DrawFrame(DrawList& list, const std::function<void(DrawList&)>& change = {}) {
    // The same list is recorded again for each variation. Clearing it and setting the background
    // anew keeps one variation from leaking into the next.
    list.Clear();
    list.SetBackground(Color(0.1f, 0.1f, 0.2f));
    list.BeginWorld({0, 0}, 10.0f, 540, 960);
    list.SetSortKey(2);
    list.Circle({1, 2}, 0.5f, Color(1, 0, 0));
    list.SetSortKey(1);
    const Vec2 triangle[] = {{0, 0}, {1, 0}, {0, 1}};
    list.Polygon(triangle, Color(0, 1, 0));
    list.BeginScreen(0.5f, 1920.0f);
    list.PushClip({0, 0, 1080, 400});
    list.RoundedRect({20, 20, 400, 100}, 16, Color(0.2f, 0.2f, 0.3f));
    TextStyle style;
    style.Size = 40;
    list.Text("Wave 12", {20, 20, 400, 100}, style);
    list.PopClip();
    // Runs after the clip is popped, so added shapes join the end of the screen pass, unclipped.
    if (change) change(list);
}

struct Difference {
    const char* Name;
    std::function<void(DrawList&)> Change;
};

TEST(DrawListTest, SameFramesCompareEqualAndAnyDifferenceShows) {
    DrawList a, b;
    DrawFrame(a);
    DrawFrame(b);
    EXPECT_TRUE(a.DrawsSameAs(b));
    EXPECT_TRUE(b.DrawsSameAs(a));

    const Difference differences[] = {
        {"background", [](DrawList& l) { l.SetBackground(Color::Black()); }},
        {"one more shape",
         [](DrawList& l) {
             l.Circle({5, 5}, 1, Color::White());
         }},
        {"a colour",
         [](DrawList& l) {
             l.RoundedRect({20, 20, 400, 100}, 16, Color(0.2f, 0.2f, 0.31f));
         }},
        {"a label's text",
         [](DrawList& l) {
             l.Text("x", {20, 20, 400, 100}, TextStyle{});
         }},
        {"a clip",
         [](DrawList& l) {
             l.PushClip({0, 0, 10, 10});
             l.Circle({1, 1}, 1, Color::White());
             l.PopClip();
         }},
    };
    for (const Difference& d : differences) {
        DrawFrame(b, d.Change);
        EXPECT_FALSE(a.DrawsSameAs(b)) << d.Name;
        // Checked both ways round, so a list that merely begins with the other's commands is not
        // taken as equal.
        EXPECT_FALSE(b.DrawsSameAs(a)) << d.Name;
    }
}

TEST(DrawListTest, ShapesThatMoveOrChangeOrderDiffer) {
    DrawList a, b;
    // Records the same number and kind of commands every time, so only their values can give a
    // difference away.
    auto frame = [](DrawList& l, Vec2 at, int key, float polygonX) {
        l.Clear();
        l.BeginWorld({0, 0}, 10.0f, 540, 960);
        l.SetSortKey(key);
        l.Circle(at, 0.5f, Color(1, 0, 0));
        l.SetSortKey(1);
        l.Circle({0, 0}, 0.5f, Color(0, 0, 1));
        const Vec2 triangle[] = {{polygonX, 0}, {1, 0}, {0, 1}};
        l.Polygon(triangle, Color(0, 1, 0));
    };
    frame(a, {1, 2}, 2, 0);
    frame(b, {1, 2}, 2, 0);
    EXPECT_TRUE(a.DrawsSameAs(b));
    frame(b, {1, 2.01f}, 2, 0);
    EXPECT_FALSE(a.DrawsSameAs(b)) << "moved";
    // The commands keep their recorded order and only the red circle's sort key falls from 2 to 0.
    // That puts it below the blue circle's key of 1, so the keys must be part of the comparison.
    frame(b, {1, 2}, 0, 0);
    EXPECT_FALSE(a.DrawsSameAs(b)) << "now under the blue one";
    frame(b, {1, 2}, 2, 0.5f);
    EXPECT_FALSE(a.DrawsSameAs(b)) << "a polygon point moved";
}

}  // namespace
}  // namespace ringfort
