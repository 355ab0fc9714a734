/*
 * Composes short animations from the engine's actions and starts them on a node that the caller
 * supplies or that is created here. Actions in one sequence follow each other, while separate
 * `run` calls on a node overlap. Optional callbacks become steps of a sequence, so they run only
 * if the node lives to reach them.
 */
#include "client/common/Motions.h"

#include "base/GameScene.h"
#include "engine/animation/Particles.h"

namespace zizovu {
namespace {

void runOnceOrForever(Node& node, Action action, bool for_ever)
{
    node.run(for_ever ? forever(std::move(action)) : std::move(action));
}

Action callIfAny(const Callback& callback)
{
    return callback ? call(callback) : Action{};
}

} // namespace

void setScaleShow(Node& node, double delay_time)
{
    // Read before the scale is set to 0, since this is the scale the node grows back to.
    const auto [x, y] = node.scale();
    node.setScale(0);
    node.run(sequence(delay(delay_time), easeElasticOut(scaleTo(0.5, x, y), 0.8)));
}

void setNodeShake(Node& node, bool for_ever)
{
    // The scales are absolute, so each round of 1.3 seconds ends at scale 1 whatever the node had
    // before.
    runOnceOrForever(node, sequence(scaleTo(0.1, 0.9, 1.1), scaleTo(0.1, 1.1, 0.9), scaleTo(0.1, 1), delay(1)),
                     for_ever);
}

void setNodeUpDownShake(Node& node, bool for_ever)
{
    // Each hop comes down by the height it rose, so endless repeats do not shift the node.
    const auto hop = [](float height) { return sequence(moveBy(0.1, {0, height}), moveBy(0.1, {0, -height})); };
    runOnceOrForever(node, sequence(hop(20), hop(10), delay(2)), for_ever);
}

void setFadeIn(Node& node, double action_time)
{
    node.apply({.opacity = 0, .visible = true});
    node.run(fadeIn(action_time));
}

void setFadeOut(Node& node, double action_time, const Callback& func)
{
    node.apply({.opacity = opaque, .visible = true});
    // The node is already hidden when `func` runs, so `func` may show it again.
    node.run(sequence(fadeOut(action_time), hideSelf(), callIfAny(func)));
}

// With `auto_remove` the returned reference is good only until the effect has finished.
Particles& createPartical(Node& parent, std::string_view plist, const Placement& placement, bool auto_remove)
{
    auto& particles = parent.add<Particles>(placement, plist);
    return auto_remove ? particles.removeWhenDone() : particles;
}

Sprite& nodeFlyAnim(GameScene& scene, Node& parent, std::string_view frame, Vec2 from, Vec2 to, const Callback& done)
{
    constexpr double flight = 0.5;
    constexpr double growth = 0.2;
    constexpr double hold = 0.5;

    auto& sprite = parent.add<Sprite>({.at = from, .z = 10, .opacity = 100}, frame);
    // These two sequences overlap: the sprite moves and fades in for 0.5 seconds, then grows and
    // fades out for 0.2 while the stars burst at `to`.
    sprite.run(sequence(moveTo(flight, to), scaleTo(growth, 1.5)));
    sprite.run(sequence(fadeIn(flight),
                        call([&parent, to] { createPartical(parent, "score_star.plist", {.at = to, .z = 9}); }),
                        fadeOut(growth)));

    // On the scene, so that touches come back even if the parent goes first.
    scene.openWaitPanel();
    // Touches return after 0.5 + 0.2 + 0.5 = 1.2 seconds, the same delay after which the sprite
    // calls `done`.
    scene.waitAction([&scene] { scene.closeWaitPanel(); }, flight + growth + hold);
    sprite.run(sequence(delay(flight + growth + hold), callIfAny(done)));
    return sprite;
}

void light_effect(Node& parent, const LightOptions& options)
{
    // With a base of 400, a distance of 800 gives a pace of 2, so an `action_time` of 0.2 becomes
    // 0.4 seconds.
    const auto pace = options.ation_time_base ? distance(options.from, options.to) / *options.ation_time_base : 1;
    createPartical(parent, "03_3.plist", {.at = options.from, .z = options.zoder, .visible = false}, false)
        .run(sequence(delay(options.delay_time), showSelf(),
                      options.inif_func ? callOnNode(options.inif_func) : Action{},
                      moveTo(options.action_time * pace, options.to), delay(options.wait_time),
                      callIfAny(options.wait_func), removeSelf(), callIfAny(options.finish_func)));
}

} // namespace zizovu
