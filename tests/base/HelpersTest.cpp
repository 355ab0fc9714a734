/*
 * Checks the base helpers against small scenes, exact step counts and fixed numbers. The tests
 * that need a scene share one engine and one node, and time passes there only when a test steps
 * the engine. Pools, deferred removals, stepped actions and coroutines are driven by hand, pass by
 * pass, and each result is checked directly after the pass that should bring it about.
 */
#include "base/DeferredRemoval.h"
#include "base/NodeActions.h"
#include "base/NodeGeometry.h"
#include "base/PlayArea.h"
#include "base/RecycleStack.h"
#include "base/stepped/Coroutine.h"
#include "base/stepped/Kinds.h"
#include "core/Log.h"
#include "core/SearchPath.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace zizovu {
namespace {

struct Helpers : testing::Test {
    // Members are built in the order they are declared, and engine takes log and paths, so both
    // must stay above it.
    Log log;
    SearchPath paths{{}};
    Engine engine{log, paths, 1};
    Node& node = engine.scene().add();

    void steps(int count)
    {
        while (count-- > 0)
            engine.step();
    }
};

TEST(PlayArea, TheDesignAreaFollowsTheWindowsShape)
{
    // An upright window keeps its shape at a set width: 480 * 900 / 500 = 864 and 600 * 1024 / 768
    // = 800. The wide 1280x720 window still gets an upright 640x1136.
    for (const auto& [frame, design] : std::vector<std::pair<Size, Size>>{{{500, 900}, {480, 864}},
                                                                          {{768, 1024}, {600, 800}},
                                                                          {{960, 1600}, {480, 800}},
                                                                          {{1280, 720}, {640, 1136}}})
        EXPECT_EQ(designSizeFor(frame), design) << frame.width << "x" << frame.height;
}

TEST_F(Helpers, WhatFillsOrCoversTheScreenFollowsTheWindowsNewShape)
{
    engine.setDesignRule(designSizeFor);
    engine.setFrameSize({360, 640});
    auto& layer = node.add({.size = winSize});
    fillScreen(layer);
    auto& backdrop = node.add({.at = winSize.centre(), .anchor = {0.5, 0.5}, .size = {600, 900}});
    coverScreen(backdrop);
    auto& gone = node.add();
    int fits = 0;
    // The callback is tied to a node that leaves at once, so the two later changes of frame size
    // must not reach it and the count stays at 1.
    engine.followScreen(gone, [&fits] { ++fits; });
    gone.removeFromParent();
    steps(1);

    engine.setFrameSize({1100, 700});
    const auto screen = fullScreen(engine);
    EXPECT_EQ(engine.designSize(), designSizeFor({1100, 700}));
    EXPECT_EQ(layer.boundsInParent(), screen);
    const auto covered = backdrop.boundsInParent();
    EXPECT_TRUE(covered.origin.x <= screen.origin.x && covered.right() >= screen.right() &&
                covered.origin.y <= screen.origin.y && covered.top() >= screen.top());
    // Back to the first shape, the backdrop is as it was made, not grown twice.
    engine.setFrameSize({360, 640});
    EXPECT_NEAR(backdrop.scale().x, 1, 0.001);
    EXPECT_EQ(fits, 1);
}

TEST_F(Helpers, AStretchedRootCoversTheScreenAndItsContentStays)
{
    engine.setDesignSize({480, 864});
    node.setSize(winSize);
    const auto& child = node.add({.at = {10, 20}});
    ASSERT_TRUE(maxScreenSet(node));
    EXPECT_NEAR(node.boundsInParent().origin.y, -32, 0.01);
    EXPECT_NEAR(nodeAbsolutePosition(child).y, 20, 0.01);
    EXPECT_FALSE(maxScreenSet(node));
}

TEST_F(Helpers, AMoveAtASetSpeedFinishesATenthOfASecondAfterItEnds)
{
    bool finished = false;
    // Half a second for each 100 units gives 200 units one second, which is 60 steps. The tenth of
    // a second after it is 6 more, so step 65 is still silent and step 66 calls finish_func.
    set_node_move(node, {200, 0},
                  {.action_time = 0.5, .ation_time_base = 100, .finish_func = [&](Node&) { finished = true; }});
    steps(65);
    EXPECT_TRUE(nodePointEqual(node, {200, 0}));
    EXPECT_FALSE(finished);
    steps(1);
    EXPECT_TRUE(finished);
}

TEST_F(Helpers, APoolGivesBackItsOldestNodeAndARefusedNodeWaitsForTheNextPass)
{
    RecycleStack pool;
    pool.recycle(node.add({.name = "first", .scale = 2}));
    pool.recycle(node.add({.name = "second"}));
    EXPECT_EQ(pool.reuse()->name(), "first");
    EXPECT_FALSE(pool.reuse("other"));

    DeferredRemoval removal;
    removal.nodeAutoRemove(node.add());
    // One child is left because the pooled nodes left their parent when recycled. The refused node
    // stays queued, and the next pass, which has no test, takes it.
    removal.nodeCleanUpdate([](const Node&) { return false; });
    EXPECT_EQ(node.children().size(), 1u);
    removal.nodeCleanUpdate();
    EXPECT_TRUE(node.children().empty());
}

TEST_F(Helpers, ASteppedActionThatEndsLeavesItsSuccessorBound)
{
    stepped::ActionManager manager;
    EXPECT_FALSE(manager.update_action(1));
    manager.add_action(node, std::make_unique<stepped::Parabola>(Vec2{0, 8}, Vec2{12, 0}, 1, stepped::Sets{}));
    // Bound to the same node while the parabola still runs. The end of the parabola must not clear
    // this newer binding, and the delay of 9 outlasts both updates.
    const auto& wait = manager.add_action(node, std::make_unique<stepped::WaitAction>(stepped::Sets{.delay_time = 9}));
    manager.update_action(2);
    EXPECT_EQ(node.position(), Vec2(6, 6));
    manager.update_action(2);
    EXPECT_EQ(node.position(), Vec2(12, 0));
    EXPECT_EQ(stepped::action_get(node), &wait);
}

TEST(Coroutine, APassGoesOnWhereItYielded)
{
    struct Worker : stepped::Coroutine {
        std::string trace;
        Pass onCoroutine(double, int count) override
        {
            trace += std::to_string(count);
            co_await tryToYield(std::chrono::hours(1));
            trace += "a";
            co_await coroutineYield();
            trace += "b";
        }
    } worker;
    // The hour has not passed, so the first call runs on to "a" and stops at coroutineYield. The
    // second resumes there and ends the pass. The third begins a new pass, whose count is 2
    // because passes are counted, not resumes.
    for (const auto* expected : {"1a", "1ab", "1ab2a"}) {
        worker.coroutineResume();
        EXPECT_EQ(worker.trace, expected);
    }
}

} // namespace
} // namespace zizovu
