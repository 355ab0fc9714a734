/*
 * Drives a small scene through Stage by fixed steps and simulated input, and checks the node tree,
 * the timed actions and the routing of touches, wheel, keys and text. Nothing moves until a test
 * calls step, so results can be counted in whole steps: 0.1 seconds are six of them. Removing a
 * node stops it at once, but it is freed at the end of a step, and several tests depend on that
 * gap. The touch tests collect what each listener hears in one string, so that order is checked
 * along with content.
 */
#include "engine/Clip.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/engine/Stage.h"

namespace zizovu {
namespace {

using Nodes = Stage;
using Actions = Stage;

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_LT(distance(actual, expected), 0.01) << actual.x << ", " << actual.y;
}

// A new depth counts as a new arrival: b moves behind c and d, which already had depth 1. A hidden
// node is skipped together with its children.
TEST_F(Nodes, AreWalkedByDepthThenArrivalWithNegativesBehindTheirParent)
{
    auto& parent = scene.add({.name = "P"});
    for (const auto& [name, z] : {std::pair{"c", 1}, {"a", -1}, {"b", 0}, {"d", 1}})
        parent.add({.z = z, .name = name});
    parent.add({.name = "hidden", .visible = false}).add({.name = "below_hidden"});
    const auto order = [&] {
        std::string names;
        scene.walk([&](Node& node) { names += node.name(); });
        return names;
    };
    EXPECT_EQ(order(), "aPbcd");
    parent.find("b").setZ(1);
    EXPECT_EQ(order(), "aPcdb");
}

TEST_F(Nodes, ChildrenArePlacedFromTheLowerLeftCornerAndTurnClockwise)
{
    auto& parent = scene.add({.at = {50, 50}, .scale = 2, .anchor = {0.5, 0.5}, .rotation = 90, .size = {20, 10}});
    // The child is 10 right of the parent's centre, 20 after scaling. A clockwise quarter turn
    // points that downward, hence 50, 50 - 20.
    expectNear(parent.add({.at = {20, 5}}).worldPosition(), {50, 30});
    expectNear(parent.toLocal({50, 30}), {20, 5});
    // Turned and doubled, the parent is 20 wide and 40 high around 50, 50. An offset of 5, 18 is
    // inside and 18, 5 is not.
    EXPECT_TRUE(parent.contains({55, 68}));
    EXPECT_FALSE(parent.contains({68, 55}));
    parent.setScale(0);
    // A scale of zero has no inverse to map the point back with.
    EXPECT_FALSE(parent.contains({50, 50}));
}

// Nearest means fewest levels down, not first added. A name that is missing or belongs to another
// type is logged and yields a node that can be used without effect.
TEST_F(Nodes, FindTakesTheNearestAndSurvivesAWrongName)
{
    scene.add().add().add({.name = "x"});
    auto& near = scene.add().add({.name = "x"});
    EXPECT_EQ(&scene.find("x"), &near);

    scene.find<Label>("x").setText("harmless");
    EXPECT_FALSE(scene.find("y").isRunning());
    EXPECT_EQ(takeErrors(), "x\ny\n");
}

TEST_F(Nodes, RemovalFromACallbackStopsTheSubtreeAtOnceAndFreesItAfterTheStep)
{
    auto& dialog = scene.add();
    auto& child = dialog.add();
    const Weak<Node> handle = child;
    const auto owned = std::make_shared<int>();
    child.attachment<std::shared_ptr<int>>() = owned;
    child.run(sequence(call([&] { dialog.removeFromParent(); }), call([] { FAIL(); })));
    child.after(0, [] { FAIL(); });

    engine.step({.after_actions = [&] {
        EXPECT_FALSE(handle);
        // The weak handle is already empty while the attachment is still alive: one count is the
        // test's, the other the child's.
        EXPECT_EQ(owned.use_count(), 2);
    }});
    EXPECT_EQ(owned.use_count(), 1);
    EXPECT_TRUE(scene.children().empty());
}

// The delay is started from an action, from two hooks of the step and between steps. The first
// step does not count towards it, so all four end in step 1 + 6 = 7.
TEST_F(Actions, ADelayLastsTheSameWhereverInTheStepItStarts)
{
    std::vector<double> ends;
    const auto start = [&] { scene.after(0.1, [&] { ends.push_back(engine.time()); }); };
    scene.run(call(start));
    engine.step({start, start});
    start();
    step(20);
    EXPECT_EQ(ends, std::vector(4, 7 * step_seconds));
}

TEST_F(Actions, ComposedActionsLoseNoStep)
{
    const auto stepsOf = [&](Action action) {
        const auto handle = scene.run(std::move(action));
        // The limit of 100 keeps an action that never ends from hanging the test.
        int steps = 0;
        for (; handle.running() && steps < 100; ++steps)
            step();
        return steps;
    };
    // Six steps for 0.1 and three for 0.05. The instant actions between them add none.
    EXPECT_EQ(stepsOf(sequence(showSelf(), delay(0.1), call([] {}), delay(0), Action(), fadeOut(0.05))), 9);
    // The group lasts as long as its longest member, six steps, and the short delay takes one
    // more.
    EXPECT_EQ(stepsOf(sequence(spawn(delay(0.05), sequence(delay(0.1), hideSelf())), delay(0.016))), 7);
    EXPECT_EQ(stepsOf(repeat(repeat(spawn(delay(0.05), showSelf()), 2), 3)), 18);
    EXPECT_EQ(stepsOf(repeat(showSelf(), 5)), 1);

    int rounds = 0;
    int idle_rounds = 0;
    scene.run(forever(sequence(delay(0.1), call([&] { ++rounds; }))));
    // An endless repeat of something instant must yield after one round per step, or the step
    // would never finish.
    scene.run(forever(call([&] { ++idle_rounds; })));
    step(60);
    EXPECT_EQ(rounds, 10);
    EXPECT_EQ(idle_rounds, 60);
}

TEST_F(Actions, SetOutFromWhereTheNodeIsAndEndExactly)
{
    auto& node = scene.add({.rotation = 350});
    node.run(sequence(moveBy(0.1, {10, 0}), easeElasticOut(moveBy(0.2, {0, 7}))));
    node.run(jumpBy(0.2, {}, 8));
    node.run(spawn(rotateTo(0.2, 10), easeBackInOut(scaleTo(0.3, 0.7F, 2)), tintTo(0.2, black), fadeTo(0.2, 55)));
    step(6);
    // After six steps the first move is complete and the jump, halfway through, is at its peak of
    // 8. Moves that run together add up.
    expectNear(node.position(), {10, 8});
    // From 350 to 10 the shorter way is 20 degrees forward, and half of that is 360, given as 0.
    EXPECT_FLOAT_EQ(node.rotation(), 0);
    EXPECT_FLOAT_EQ(node.opacity(), 155);
    EXPECT_EQ(node.color(), rgb(0x808080));
    step(12);
    expectNear(node.position(), {10, 7});
    // The back easing overshoots on its way, yet the end values are met exactly.
    EXPECT_EQ(node.scale(), Vec2(0.7F, 2));
    EXPECT_EQ(node.runningActions(), 0);

    node.run(bezierTo(0.2, {10, 47}, {30, 47}, {30, 7}));
    step(6);
    // Halfway along the curve the points weigh 1, 3, 3 and 1 eighths: the height is (7 + 141 + 141
    // + 7) / 8 = 37.
    expectNear(node.position(), {20, 37});
}

TEST(Easings, RunFromZeroToOneWithoutAJump)
{
    using namespace easing;
    const Easing curves[] = {[](float t) { return inOut(t, 3); },
                             [](float t) { return elasticIn(t); },
                             quadOut,
                             sineInOut,
                             backOut,
                             backInOut,
                             bounceOut};
    for (const auto& curve : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-3);
        EXPECT_NEAR(curve(1), 1, 1e-3);
        // A thousandth of the time may change the value by at most 0.02, which permits steep
        // curves but not a break between their pieces.
        for (float t = 0; t < 0.999F; t += 0.001F)
            ASSERT_NEAR(curve(t), curve(t + 0.001F), 0.02) << "curve " << &curve - curves << " at " << t;
    }
}

TEST_F(Actions, WaitWhileDetachedPausedOrUnderAnotherScene)
{
    auto loose = engine.make();
    auto& node = *loose;
    // Sixty units in a second are one unit a step, so two steps show 2 when the action runs and 0
    // when it waits.
    auto slide = node.run(moveBy(1, {60, 0}));
    const auto distanceInTwoSteps = [&] {
        const float before = node.position().x;
        step(2);
        return std::lround(node.position().x - before);
    };
    EXPECT_EQ(distanceInTwoSteps(), 0);
    scene.add(std::move(loose));
    EXPECT_EQ(distanceInTwoSteps(), 2);

    // The covering scene removes itself after the two steps measured next, so the node's scene is
    // on top again for the pause.
    engine.pushScene().after(2 * step_seconds, [&] { engine.popScene(); });
    EXPECT_EQ(distanceInTwoSteps(), 0);
    const auto paused = engine.pauseAllRunning();
    EXPECT_EQ(distanceInTwoSteps(), 0);
    Engine::resume(paused);
    // Detaching hands over the same node, so the reference and the action both survive the move to
    // a new parent.
    scene.add().add(node.detach());
    EXPECT_EQ(distanceInTwoSteps(), 2);
    slide.stop();
    EXPECT_EQ(distanceInTwoSteps(), 0);
}

TEST_F(Actions, FramesShowForEqualTimesAndACallMayFollowTheRemoval)
{
    writeSheet();
    auto& sprite = scene.add<Sprite>();
    std::string seen;
    sprite.run(sequence(animate({engine.resources().picture("red"), engine.resources().picture("blue")}, 0.05),
                        delay(step_seconds), removeSelf(), call([&] { seen += '.'; })));
    // Started second, it runs after the animation within a step. In the seventh step the sprite is
    // removed first, so no further letter follows, though the sequence still makes its last call.
    sprite.run(everyStep([&] { seen += sprite.shownPicture().front(); }));
    step(10);
    EXPECT_EQ(seen, "rrrbbb.");
}

// Records touches as text: the listener's name and a sign, v for began, > for moved, ^ for ended
// and x for cancelled.
class Touches : public Stage {
protected:
    /// A node over the whole stage that claims every touch and notes what it gets.
    Node& listener(Node& parent, const std::string& name, bool swallows = true)
    {
        auto& node = parent.add({.size = {100, 100}});
        node.onTouch(noting(name, swallows));
        return node;
    }

    TouchListener noting(const std::string& name, bool swallows = true)
    {
        // Name and sign are copied into the handler, which outlives this call.
        const auto note = [this, name](const char* sign) {
            return [this, word = name + sign](Touch&) { heard += word; };
        };
        const auto began = [this, name, swallows](Touch& touch) {
            heard += name + "v ";
            touch.swallow = swallows;
            return true;
        };
        return {began, note("> "), note("^ "), note("x ")};
    }

    std::string drag(Vec2 from, std::initializer_list<Vec2> path = {})
    {
        input.touchDown(from);
        // The assignment moves the start along, so the touch is lifted at the last point of the
        // path.
        for (const auto point : path)
            input.touchMove(from = point);
        input.touchUp(from);
        return std::exchange(heard, {});
    }

    Input& input = engine.input();
    std::string heard;
};

TEST_F(Touches, GoFromFrontToBackUntilSwallowed)
{
    listener(scene, "a");
    listener(scene, "b");
    listener(scene, "c", false);
    // The last added is in front. It lets the touch through to b, which swallows it, so a hears
    // nothing. Both that claimed it get the rest.
    EXPECT_EQ(drag({5, 5}, {{6, 6}}), "cv bv c> b> c^ b^ ");
}

TEST_F(Touches, MissWhatIsHiddenClippedSwitchedOffOrUnderAnotherScene)
{
    listener(scene, "back");
    auto& clip = scene.add<ClipRect>({}, Size{50, 50});
    listener(clip, "in");
    EXPECT_EQ(drag({10, 10}), "inv in^ ");
    EXPECT_EQ(drag({60, 10}), "backv back^ ");
    clip.setTouchesEnabled(false);
    EXPECT_EQ(drag({10, 10}), "backv back^ ");
    clip.setTouchesEnabled(true);

    input.touchDown({10, 10});
    clip.setVisible(false);
    input.touchUp({10, 10});
    // Hiding the clip mid-touch cancels it instead of ending it, so the string starts with the
    // leftovers of that touch.
    EXPECT_EQ(drag({10, 10}), "inv inx backv back^ ");
    engine.pushScene();
    EXPECT_EQ(drag({10, 10}), "");
}

TEST_F(Touches, AnAncestorStealsADragButNotATap)
{
    auto& list = scene.add();
    auto scrolling = noting("list");
    scrolling.intercept = [](const Touch& touch) { return distance(touch.start, touch.at) > 10; };
    list.onTouch(scrolling);
    listener(list, "row");
    EXPECT_EQ(drag({5, 5}, {{5, 8}}), "rowv row> row^ ");
    // At 5, 30 the touch is 25 from its start. The row is cancelled and the list takes over with
    // that very move, without a beginning of its own, and keeps the touch even when it returns to
    // the start.
    EXPECT_EQ(drag({5, 5}, {{5, 8}, {5, 30}, {5, 5}}), "rowv row> rowx list> list> list^ ");
}

TEST_F(Touches, AHandlerMayRemoveTheNodesThatAreStillToBeAsked)
{
    listener(scene, "back");
    scene.add().onTouch({.began = [&](Touch& touch) {
        scene.removeAllChildren();
        touch.swallow = false;
        return true;
    }});
    input.touchDown({5, 5});
    // The step frees the removed nodes, so lifting the finger must not reach for them.
    step();
    input.touchUp({5, 5});
    EXPECT_EQ(heard, "");
}

TEST_F(Touches, TheWheelPassesRowsButNotADialog)
{
    int turns = 0;
    auto& list = scene.add();
    // The count returned is never zero here, so it reads as handled. The row listens for touches,
    // not the wheel, and lets it through to its parent, while the dialog in front blocks it.
    list.onWheel([&](const Wheel&) { return ++turns; });
    listener(list, "row");
    input.wheel({{5, 5}, {0, 1}});
    listener(scene, "dialog");
    input.wheel({{5, 5}, {0, 1}});
    EXPECT_EQ(turns, 1);
}

TEST_F(Touches, KeysAndTextGoToTheFocusWhileItIsShown)
{
    auto& field = scene.add();
    field.onKey([&](const KeyEvent& event) {
        heard += "field ";
        return event.key == Key::backspace;
    });
    field.onText([&](const TextEvent& event) { heard += event.text; });
    scene.add().onKey([&](const KeyEvent&) {
        heard += "front ";
        return true;
    });
    input.setFocus(&field);
    input.key({Key::backspace});
    // The field hears this key first but declines it, so it passes on to the other listener.
    // Backspace was accepted and stopped at the field.
    input.key({Key::back});
    EXPECT_TRUE(input.text({.text = "好"}));
    field.setVisible(false);
    EXPECT_FALSE(input.text({.text = "不"}));
    EXPECT_EQ(heard, "field field front 好");
}

} // namespace

} // namespace zizovu
