/*
 * Builds layouts, armatures and particles from JSON written by each test and checks where their
 * nodes end up, how they move and what is logged when a file is faulty. load() writes the source,
 * drops the caches and adds the node to the scene; step() then advances time by sixtieths of a
 * second, and pixelAt() draws when colours matter. Errors are collected through takeErrors() after
 * each faulty case. Two tests also write an update beside the shipped files and check which of the
 * two is served.
 */
#include "engine/layout/Layout.h"
#include "engine/Capture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Window.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

namespace zizovu {
namespace {

using testing::HasSubstr;

constexpr Image::Pixel red{255, 0, 0, 255};
constexpr Image::Pixel blue{0, 0, 255, 255};

/// Layouts, animations and particles: what is built from a file.
class Authored : public Stage {
protected:
    Authored() { writeSheet(); }

    template <class T>
    T& load(const std::string& kind, std::string_view source)
    {
        // Every source goes under the same name, so without dropping the caches a second load in
        // one test could get the earlier file.
        folder.write("game/" + kind + "/it.json", source);
        engine.resources().dropCaches();
        return scene.add<T>({}, "it");
    }

    Layout& layout(std::string_view source) { return load<Layout>("layouts", source); }

    Image::Pixel pixelAt(int x, int y)
    {
        if (!window)
            window.emplace(engine, WindowOptions{.offscreen = true});
        window->draw();
        return window->readFrame().at(x, y);
    }

    std::optional<Window> window;
};

TEST_F(Authored, NodesTakeTheirLooksAndPlaces)
{
    folder.write("game/layouts/looks.json", R"({
        "big": {"fontSize": 30, "textColor": "#102030"},
        "go": {"look": "big", "type": "button", "picture": "frame.png", "size": [80, 40], "at": [1, 1]}})");
    folder.write("game/layouts/looks/more.json", R"({"box": {"size": [200, 100], "children": [
        {"name": "title", "text": "old", "from": "top"}, {"name": "inner", "fill": [10, 5]}]}})");
    folder.write("game/layouts/row.json", R"({"size": [60, 20], "children": [{"name": "who", "text": "me"}]})");
    auto& root = layout(R"({"children": [
        {"name": "box", "look": "box", "children": [
            {"name": "title", "text": "new"},
            {"name": "ok", "look": "go", "text": "OK", "fontSize": 12, "offset": [0, -20]}]},
        {"name": "icon", "picture": "red.png", "at": [5, 6], "anchor": "topLeft", "fit": [40, 30]},
        {"type": "list", "at": [50, 50], "size": [100, 100], "gap": 4, "children": [
            {"include": "row"}, {"name": "second", "include": "row", "children": [{"name": "who", "text": "you"}]}]},
        {"name": "pages", "type": "pages", "size": [70, 50], "children": [{}, {"name": "last"}]}]})");

    // The look brings title and inner; the node's own title is merged into the one of the same
    // name, and ok is added, which makes three.
    EXPECT_EQ(root.find("box").children().size(), 3U);
    EXPECT_EQ(root.find<Label>("title").text(), "new");
    // The box is 200 by 100 around (240, 400), so the middle of its top edge is at y = 450.
    EXPECT_EQ(root.find("title").worldPosition(), Vec2(240, 450));
    // Filling with margins of 10 and 5 leaves 200 - 20 by 100 - 10, starting at (140 + 10, 350 +
    // 5).
    EXPECT_EQ(root.find("inner").boundsInWorld(), (Rect{{150, 355}, {180, 90}}));
    // The node's offset replaces the look's "at": the centre is (240, 400 - 20), and half of 80 by
    // 40 is taken off for the corner.
    EXPECT_EQ(root.find<Button>("ok").boundsInWorld(), (Rect{{200, 360}, {80, 40}}));
    // Looks can build on looks: the colour comes from big by way of go, while the node's own
    // fontSize 12 wins over big's 30.
    EXPECT_EQ(root.find<Label>("caption").style(), (TextStyle{.size = 12, .color = rgb(0x102030)}));
    // The square picture keeps its shape inside 40 by 30 and so becomes 30 by 30, hanging down
    // from its top left corner at (5, 6).
    EXPECT_EQ(root.find<Sprite>("icon").boundsInWorld(), (Rect{{5, -24}, {30, 30}}));
    // The list covers 0 to 100 and fills from the top: the first row takes 80 to 100, then comes
    // the gap of 4, so the second takes 56 to 76. It is centred at (100 - 60) / 2 = 20.
    EXPECT_EQ(root.find<Layout>("second").boundsInWorld(), (Rect{{20, 56}, {60, 20}}));
    EXPECT_EQ(root.find("second").find<Label>("who").text(), "you");
    EXPECT_EQ(root.find("last").boundsInParent(), (Rect{{70, 0}, {70, 50}}));
}

TEST_F(Authored, NodesFollowTheScreenAsItsShapeChanges)
{
    // The layout's 480 by 800 stays centred on the screen, so a height of 1000 reaches from -100
    // to 900 in its coordinates.
    engine.setDesignSize({480, 1000});
    auto& root = layout(R"({"children": [
        {"name": "bar", "at": [240, 780], "pin": "top"},
        {"name": "sky", "picture": "blue.png", "screen": "cover"},
        {"name": "map", "size": [500, 800], "screen": "tallCover"},
        {"screen": "stretch", "children": [{"name": "corner", "from": "topRight"}]}]})");
    // The bar keeps its distance of 20 from the top edge, which has moved from 800 to 900.
    EXPECT_EQ(root.find("bar").position(), Vec2(240, 880));
    EXPECT_EQ(root.find("sky").boundsInWorld().size, Size(1000, 1000));
    // The map keeps its width of 500, already enough for 480, and grows in height to the full 1000
    // instead of being scaled.
    EXPECT_EQ(root.find("map").boundsInWorld(), (Rect{{-10, -100}, {500, 1000}}));
    EXPECT_EQ(root.find("corner").worldPosition(), Vec2(480, 900));

    // A position set by code must survive: x stays 200, while y follows the top edge back down by
    // 100.
    root.find("bar").setPosition({200, 880});
    engine.setDesignSize({600, 800});
    // The root is rendered after each change of size, before its places are read.
    renderToPicture(root, {{600, 800}});
    EXPECT_EQ(root.find("bar").position(), Vec2(200, 780));
    EXPECT_EQ(root.find("sky").boundsInWorld().size, Size(800, 800));
    EXPECT_EQ(root.find("corner").worldPosition(), Vec2(540, 800));

    engine.setDesignSize({1000, 800});
    renderToPicture(root, {{1000, 800}});
    // Covering a width of 1000 takes a scale of 2, so the height needed in the map's own units is
    // 800 / 2 = 400.
    EXPECT_EQ(root.find("map").size(), Size(500, 400));
    EXPECT_EQ(root.find("map").boundsInWorld(), (Rect{{-260, 0}, {1000, 800}}));
}

TEST_F(Authored, TimelinesWorkFromWhereTheNodeRests)
{
    auto& root = layout(R"({
        "children": [{"name": "a", "children": [{"name": "b", "at": [10, 20], "scale": 2}]},
                     {"name": "sun", "motion": {"length": 1, "keys": [{"t": 1, "rotation": 360}]}}],
        "timelines": [
            {"name": "in", "length": 1, "tracks": {"a/b": [{"t": 0, "y": 100, "scale": 0}, {"t": 1, "y": 0, "scale": 1}]}},
            {"name": "out", "length": 0.5, "tracks": {"b": [{"t": 0.5, "opacity": 55, "visible": false}]}}]})");
    auto& node = root.find("b");
    EXPECT_EQ(root.playTimeline("in"), 1);
    // Keys are added to where the node rests: y is 20 + 100 at the start. Scale is multiplied
    // instead, so 1 at the end means the node's own 2.
    EXPECT_EQ(node.position(), Vec2(10, 120));
    step(15);
    // Playing it again starts from the beginning and must not take the half-moved node as the new
    // resting place.
    root.playTimeline("in");
    root.playTimeline("out");
    step(15);
    // A quarter of a second in, the offset has gone from 100 to 75, and 75 + 20 is 95. The other
    // timeline is halfway from opacity 255 to 55, which is 155, and its "visible" waits for its
    // key.
    EXPECT_NEAR(node.position().y, 95, 0.01);
    EXPECT_NEAR(node.opacity(), 155, 0.01);
    EXPECT_TRUE(node.visible());

    step(45);
    EXPECT_FALSE(root.isPlaying("in"));
    EXPECT_NEAR(node.position().y, 20, 0.01);
    EXPECT_EQ(node.scale(), Vec2(2, 2));
    EXPECT_FALSE(node.visible());
    // 75 steps are 1.25 seconds, so the motion has repeated and is a quarter of the way through
    // its second turn.
    EXPECT_NEAR(root.find("sun").rotation(), 90, 0.01);

    // A timeline whose node has been removed must still play without touching it.
    node.removeFromParent();
    root.playTimeline("in");
    step();
    root.playTimeline("absent");
    EXPECT_THAT(takeErrors(), HasSubstr("absent"));
}

TEST_F(Authored, AProgressBarUncoversItsPicture)
{
    auto& bar = layout(R"({"children": [{"name": "bar", "type": "progress", "picture": "half.png", "at": [50, 50],
        "size": [100, 20], "percent": 30}]})")
                    .find<ProgressBar>("bar");
    // The red half covers 0 to 50 of the bar and 30 percent shows 0 to 30. Had the picture been
    // squeezed to that width, its red would end at 15 and this pixel would not be red.
    EXPECT_EQ(pixelAt(25, 50), red);
    EXPECT_NE(pixelAt(35, 50), red);
    bar.setDirection(ProgressBar::Direction::left);
    bar.setPercent(70);
    // Filling towards the left, 70 percent shows 30 to 100, so 25 is now hidden and 35 is visible.
    EXPECT_NE(pixelAt(25, 50), red);
    EXPECT_EQ(pixelAt(35, 50), red);
}

TEST_F(Authored, ATiledPictureRepeatsAtItsOwnSizeFromItsAnchor)
{
    // Half red, half clear, 10 wide: the copy centred on the anchor spans 45 to 55, and the others follow it out.
    layout(R"({"children": [{"picture": "half.png", "tile": true, "at": [50, 50], "size": [25, 10]}]})");
    // The outer copies are cut where the area ends, at 37.5 and 62.5, so 38 and 61 probe partly
    // shown copies.
    for (const auto& [x, shows_red] :
         {std::pair(38, true), {42, false}, {47, true}, {52, false}, {57, true}, {61, false}})
        EXPECT_EQ(pixelAt(x, 50) == red, shows_red) << x;
}

TEST_F(Authored, FaultsAreReportedWithTheirPlaceAndTheRestLoads)
{
    // This look refers to itself, which has to be reported rather than followed without end; the
    // layout that includes "it" tests the same for files.
    folder.write("game/layouts/looks.json", R"({"ring": {"look": "ring"}})");
    for (const auto& [child, report] : std::map<std::string, std::string>{
             {R"({"name": "x", "colour": 1})", R"(layouts/it.json: /children/x: unknown key "colour")"},
             {R"({"at": [1]})", "/children/0/at: expected a pair"},
             {R"({"z": 1e30})", "/z: expected a whole number"},
             {R"({"type": "slider"})", R"(unknown value "slider")"},
             {R"({"look": "none"})", R"(unknown look "none")"},
             {R"({"look": "ring"})", "leads back to itself"},
             {R"({"include": "it"})", "leads back to itself"},
             {R"({"picture": "none.png"})", "none.png"},
             {R"({"text": "x", "fontSize": 90000})", "/fontSize"},
             {R"({"type": "layout", "timelines": [{"length": 1, "tracks": {"none": []}}]})",
              "/tracks/none: no such node"},
             {R"({"timelines": [{"length": 1}]})", "only a layout"},
             {"7", "expected an object"},
         }) {
        // The sibling named rest comes after the faulty child and must be built all the same.
        EXPECT_TRUE(layout(R"({"children": [)" + child + R"(, {"name": "rest"}]})").tryFind("rest")) << child;
        EXPECT_THAT(takeErrors(), HasSubstr(report));
    }
    for (
        const auto& [source, report] : std::map<std::string, std::string>{
            {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}], "movements": [{"length": 0}]})",
             "own ancestor"},
            {R"({"movements": [{"name": "m", "length": 1, "tracks": {"ghost": []}}]})",
             R"(/movements/m: unknown bone "ghost")"},
            {R"({"bones": [{"name": "a"}], "movements": [{"length": 1, "tracks": {"a": [{"x": 1}]}}]})",
             "needs a time"},
            {"[1", "animations/it.json"},
        }) {
        load<Armature>("animations", source).play();
        // Some of these faults need the armature to run for a moment, with bones that are each
        // other's parent or a movement of length 0, and it must get through that.
        step(2);
        EXPECT_THAT(takeErrors(), HasSubstr(report));
    }
    load<Particles>("particles", R"({"emitters": [{"burst": 5}]})");
    step(2);
    EXPECT_THAT(takeErrors(), HasSubstr("needs a picture"));
}

// The hand is listed before the arm it hangs on, so the order of bones in the file must not
// matter.
constexpr std::string_view arm = R"({
    "bones": [{"name": "hand", "parent": "arm", "picture": "red.png", "y": 30}, {"name": "arm", "x": 50, "y": 50}],
    "movements": [
        {"name": "wave", "length": 1, "loop": true, "tracks": {"arm": [{"t": 1, "rotation": 360}]}},
        {"name": "reach", "length": 0.3, "tracks": {"hand": [{"t": 0.2, "y": 40, "picture": "blue.png", "ease": "step"}]}}]})";

TEST_F(Authored, AnUpdatesLayoutServesOnlyWhenItNamesAllThatTheShippedOneNames)
{
    markUpdate();
    folder.write("game/layouts/looks.json", R"({"card": {"children": [{"name": "closeBtn"}]}, "ink": {}})");
    folder.write("game/layouts/it.json", R"({"children": [{"name": "panel", "look": "card", "children": [
        {"name": "okBtn"}]}], "timelines": [{"name": "enter", "length": 1}]})");
    // Builds the layout from the update and tells by the names found in it which files were used:
    // "extra" is only in the update, and "closeBtn" comes through the look. It adds the node
    // itself because layout() would overwrite the shipped file.
    const auto shown = [&](std::string_view layout, std::string_view looks) {
        folder.write("update/layouts/it.json", layout);
        folder.write("update/layouts/looks.json", looks);
        engine.resources().dropCaches();
        auto& built = scene.add<Layout>({}, "it");
        return fmt::format("{}{}{}", built.tryFind("okBtn") ? "ok" : "", built.tryFind("extra") ? " extra" : "",
                           built.tryFind("closeBtn") ? " close" : "");
    };
    const auto whole = R"({"children": [{"name": "panel", "look": "card", "children": [{"name": "okBtn"},
        {"name": "extra"}]}], "timelines": [{"name": "enter", "length": 1}]})";
    const auto looks = R"({"card": {"children": [{"name": "closeBtn"}]}, "ink": {}, "more": {}})";
    EXPECT_EQ(shown(whole, looks), "ok extra close");
    EXPECT_EQ(takeErrors(), "");

    // Missing from the update are, in turn, a node, a timeline and the end of the JSON text.
    for (const auto& [layout, lacking] : {std::pair{R"({"children": [{"name": "panel", "look": "card"}]})", "okBtn"},
                                          {R"({"children": [{"name": "panel", "look": "card", "children": [
                                               {"name": "okBtn"}]}]})",
                                           "enter"},
                                          {R"({"children": [)", "syntax error"}}) {
        EXPECT_EQ(shown(layout, looks), "ok close") << lacking;
        const auto errors = takeErrors();
        EXPECT_THAT(errors, HasSubstr("layouts/it.json from the update: ")) << lacking;
        EXPECT_THAT(errors, HasSubstr(lacking));
        EXPECT_THAT(errors, HasSubstr(shipped_serves));
    }
    // Each file is judged on its own: the update's layout is still used, while closeBtn now comes
    // from the shipped looks.
    EXPECT_EQ(shown(whole, R"({"card": {}, "ink": {}})"), "ok extra close");
    EXPECT_THAT(takeErrors(), HasSubstr("layouts/looks.json from the update: it lacks closeBtn"));
    // A look that names no nodes counts as well, so leaving out the empty "ink" is enough to
    // refuse the file.
    EXPECT_EQ(shown(whole, R"({"card": {"children": [{"name": "closeBtn"}]}})"), "ok extra close");
    EXPECT_THAT(takeErrors(), HasSubstr("it lacks ink"));
}

TEST_F(Authored, AnUpdatesLayoutInWhichANamedNodeChangesItsTypeGivesWayToTheShippedOne)
{
    markUpdate();
    folder.write("game/layouts/looks.json", R"({"button": {"type": "button"}})");
    folder.write("game/layouts/it.json", R"({"children": [{"name": "sceneLayer", "type": "scroll", "children": [
        {"name": "okBtn", "look": "button"}]}]})");
    // All three nodes must be found with the right types; "extra" is in each update but not in the
    // shipped layout, so its absence shows that the shipped one was served.
    const auto served = [&](std::string_view layout) {
        folder.write("update/layouts/it.json", layout);
        engine.resources().dropCaches();
        auto& built = scene.add<Layout>({}, "it");
        return built.tryFind<ScrollView>("sceneLayer") && built.tryFind<Button>("okBtn") && built.tryFind("extra")
                   ? "the update's"
                   : "the shipped";
    };
    // Further settings and nodes are no obstacle as long as the shared names keep their types.
    EXPECT_EQ(served(R"({"children": [{"name": "sceneLayer", "type": "scroll", "bounce": false, "children": [
        {"name": "okBtn", "picture": "red.png", "look": "button"}, {"name": "extra", "type": "panel"}]}]})"),
              "the update's");
    EXPECT_EQ(takeErrors(), "");

    // The second case gives no type at all, and without the look its picture makes it an image;
    // types are compared after looks have been applied.
    for (const auto& [layout, why] : {
             std::pair{R"({"children": [{"name": "sceneLayer", "type": "panel", "children": [
                 {"name": "okBtn", "look": "button"}, {"name": "extra"}]}]})",
                       "its sceneLayer is of type panel, the shipped one's of type scroll"},
             {R"({"children": [{"name": "sceneLayer", "type": "scroll", "children": [
                 {"name": "okBtn", "picture": "red.png"}, {"name": "extra"}]}]})",
              "its okBtn is of type image, the shipped one's of type button"},
         }) {
        EXPECT_EQ(served(layout), "the shipped") << why;
        EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("layouts/it.json from the update: "), HasSubstr(why),
                                                 HasSubstr(shipped_serves)));
    }
}

TEST_F(Authored, AMissingNodeIsAStandInThatHasAParent)
{
    auto& built = layout(R"({"children": [{"name": "panel"}]})");
    auto& stand_in = built.find("none");
    ASSERT_NE(stand_in.parent(), nullptr);
    // Code that goes on to use the parent of a missing node must be able to add to it, though
    // neither of the two is running.
    stand_in.parent()->add<Sprite>({}, "red.png");
    EXPECT_FALSE(stand_in.isRunning());
    EXPECT_FALSE(stand_in.parent()->isRunning());
    EXPECT_EQ(built.tryFind("none"), nullptr);
    // The name is logged once, by find(); tryFind() reports nothing.
    EXPECT_EQ(takeErrors(), "none\n");
}

TEST_F(Authored, BonesCarryTheirChildrenAndAddedSkins)
{
    auto& armature = load<Armature>("animations", arm);
    auto& ring = armature.addBone("ring", "hand", engine.make());
    ring.setPosition({0, 5});
    armature.play();
    // 75 steps are 1.25 turns of the loop, so the arm stands at 90 degrees clockwise. The hand's
    // (0, 30) becomes (30, 0), at (80, 50), and the ring's further 5 units lead to (85, 50).
    step(75);
    EXPECT_EQ(pixelAt(80, 50), red);
    EXPECT_LT(distance(ring.worldPosition(), {85, 50}), 0.01);

    armature.playIndex(1);
    // Eleven steps end just before the key at 0.2 seconds, and easing by step holds the old place
    // and picture until then. The twelfth reaches it, and y = 40 replaces the bone's 30, which
    // gives 50 + 40 = 90.
    step(11);
    EXPECT_EQ(pixelAt(50, 80), red);
    step();
    EXPECT_EQ(pixelAt(50, 90), blue);
    // A picture set by code goes before the one that the movement's key asks for.
    armature.setBonePicture("hand", "red.png");
    step();
    EXPECT_EQ(pixelAt(50, 90), red);
}

TEST_F(Authored, AMovementCompletesOnTimeUnlessItLoops)
{
    auto& armature = load<Armature>("animations", arm);
    std::string completed;
    // The handler starts another movement while the first is just completing, so play() has to
    // work from inside the callback.
    armature.play("reach").onComplete([&](const std::string& movement) {
        completed += movement;
        armature.play("wave");
    });
    // A length of 0.3 seconds is 18 steps: nothing is reported after 17, and the next one
    // completes it.
    step(17);
    EXPECT_EQ(completed, "");
    step();
    EXPECT_EQ(completed, "reach");
    step(200);
    EXPECT_EQ(completed, "reach");

    const Weak<Armature> handle(armature);
    armature.setSpeed(2);
    // Passing false overrides the file's loop. At double speed the one second takes 30 steps, so
    // the armature is still there after 29.
    armature.play("wave", false).removeWhenDone();
    step(29);
    EXPECT_TRUE(handle);
    step();
    EXPECT_FALSE(handle);

    // With a movement that does not exist there is nothing to wait for, so the node must be
    // removed at once and not stay for ever.
    const Weak<Armature> broken(scene.add<Armature>({}, "it", "absent").removeWhenDone());
    step();
    EXPECT_FALSE(broken);
    EXPECT_THAT(takeErrors(), HasSubstr("absent"));
}

TEST_F(Authored, ParticlesAreEmittedFlyAndEnd)
{
    const Weak<Particles> effect(load<Particles>("particles", R"({"emitters": [{"pictures": ["red.png"], "burst": 3,
        "rate": 20, "duration": 0.5, "life": 1, "direction": 90, "speed": 60, "endOpacity": 255}]})")
                                     .removeWhenDone());
    effect->setPosition({10, 50});
    step(41);
    // 3 from the burst and 20 * 0.5 = 10 from the rate make 13, all still within their life of 1
    // second after 41 steps.
    EXPECT_NEAR(effect->particleCount(), 13, 1);
    // Direction 90 is to the right, and 60 units a second is one a step, so the burst has
    // travelled from 10 to about 51.
    EXPECT_EQ(pixelAt(52, 50), red);
    EXPECT_NE(pixelAt(58, 50), red);
    // In all 96 steps are 1.6 seconds, past the 1.5 at which the last particle, emitted near 0.5,
    // has lived out its second.
    step(55);
    EXPECT_FALSE(effect);

    auto& trail = load<Particles>("particles", R"({"emitters": [{"pictures": ["blue.png"], "burst": 1, "rate": 0.1,
        "duration": -1, "trail": true, "endOpacity": 255}]})");
    trail.setPosition({20, 20});
    step();
    trail.setPosition({80, 80});
    step();
    // With "trail" the particle stays where it was emitted although the emitter has moved on to
    // (80, 80).
    EXPECT_EQ(pixelAt(20, 20), blue);
    step(90);
    // A duration of -1 has no end, so the effect goes on until stop() is called.
    EXPECT_FALSE(trail.isFinished());
    trail.stop();
    EXPECT_TRUE(trail.isFinished());
}

} // namespace
} // namespace zizovu
