/*
 * Fills the engine's scene with something to look at, sizes the frame to match and steps time
 * forward to the moment wanted. Layouts go straight into the scene. Animations and particle
 * effects go through Strips, which films one subject per row into still pictures; finish() has to
 * come after the last film(), because the frame's height depends on the number of rows.
 */
#include "Scenes.h"

#include "engine/Capture.h"
#include "engine/Label.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/layout/Layout.h"

namespace zizovu::preview {
namespace {

constexpr double endless_effect_seconds = 3;

void wait(Engine& engine, int steps)
{
    while (steps-- > 0)
        engine.step();
}

/// Rows of frames, from the top down.
class Strips {
public:
    // The options are kept by reference and must outlive this object; the sheet belongs to the
    // scene and stays there afterwards.
    Strips(Engine& engine, const StripOptions& options, Color background)
        : engine_(engine), options_(options), background_(background), cell_(options.cell[0], options.cell[1]),
          sheet_(engine.scene().add())
    {
    }

    /// Plays the node, and adds a row of frames from the middles of equal parts of that time.
    void film(std::unique_ptr<Node> subject, const std::string& title, double seconds)
    {
        const Vec2 origin{cell_.width * options_.origin[0], cell_.height * options_.origin[1]};
        auto& node = engine_.scene().add(std::move(subject), {.at = origin, .scale = options_.zoom});
        if (options_.seconds > 0)
            seconds = options_.seconds;
        ++rows_;
        for (int frame = 0, waited = 0; frame < options_.frames; ++frame) {
            // Steps are counted from the start of the row and only the difference is waited, so
            // rounding doesn't add up. With 2 seconds and 8 frames, the frames fall due at 0.125,
            // 0.375 and so on up to 1.875 seconds.
            const int due = stepsFor(seconds * (frame + 0.5) / options_.frames);
            wait(engine_, due - std::exchange(waited, due));
            addFrame(node, frame, fmt::format("{} {:.2f}", frame == 0 ? title : "", due * step_seconds));
        }
        // The pictures are already taken; left in the scene, the subject would show up in the
        // final frame too.
        node.removeFromParent();
    }

    void finish()
    {
        // Counts at least one row, so that the frame has a height even if nothing was filmed.
        const Size whole{cell_.width * options_.frames, cell_.height * std::max(rows_, 1)};
        engine_.setFrameSize(whole);
        engine_.setDesignSize(whole);
        sheet_.setPosition({0, whole.height});
    }

private:
    void addFrame(Node& node, int column, std::string caption)
    {
        const auto picture =
            renderToPicture(node, {.size = cell_, .background = background_, .background_opacity = opaque});
        // Rows hang below the sheet's origin: with cells 200 high, the first has its lower edge at
        // -200, the second at -400. finish() then lifts the sheet by the whole height.
        auto& frame =
            sheet_.add<Sprite>({.at = {cell_.width * column, -cell_.height * rows_}, .anchor = {0, 0}}, picture);
        frame.add<Label>({.at = {2, cell_.height}, .anchor = {0, 1}}, std::move(caption),
                         TextStyle{.size = 12, .outline = black});
    }

    Engine& engine_;
    const StripOptions& options_;
    Color background_;
    Size cell_;
    Node& sheet_;
    int rows_ = 0;
};

// Finds the length by playing a trial copy to its end, which moves the engine's clock on. An
// effect that doesn't finish is cut off at endless_effect_seconds.
double lengthOfEffect(Engine& engine, const std::string& name)
{
    auto& trial = engine.scene().add<Particles>({}, name);
    const double start = engine.time();
    while (!trial.isFinished() && engine.time() < start + endless_effect_seconds)
        engine.step();
    trial.removeFromParent();
    return engine.time() - start;
}

} // namespace

void showLayouts(Engine& engine, const LayoutOptions& options)
{
    const Size window{options.window[0], options.window[1]};
    // The smaller ratio lets the whole play area fit. If the ratios are 2 across and 3 down, zoom
    // is 2 and the design height is 1.5 times the play area's.
    const float zoom = std::min(window.width / play_area_size.width, window.height / play_area_size.height);
    engine.setFrameSize(window);
    engine.setDesignSize({window.width / zoom, window.height / zoom});

    auto& scene = engine.scene();
    Layout* top = nullptr;
    // Ends as the last layout named, the one whose timelines play; timelines therefore need at
    // least one name.
    for (const auto& name : options.names)
        top = &scene.add<Layout>({.at = engine.designSize().centre(), .anchor = {0.5, 0.5}}, name);
    for (const auto& name : options.shown)
        scene.find(name).setVisible(true);
    // Comes after showing, so a name in both lists ends up hidden.
    for (const auto& name : options.hidden)
        scene.find(name).setVisible(false);
    for (const auto& name : options.timelines)
        top->playTimeline(name);
    wait(engine, stepsFor(options.seconds));
}

void showAnimations(Engine& engine, const StripOptions& options, Color background)
{
    Strips strips(engine, options, background);
    for (const auto& name : options.names) {
        for (const auto& movement :
             options.movements.empty() ? Armature(engine, name).movementNames() : options.movements) {
            auto armature = engine.make<Armature>(name, movement);
            // Read before the move below, which leaves the pointer null.
            const double length = armature->length();
            strips.film(std::move(armature), name + " " + movement, length);
        }
    }
    strips.finish();
}

void showParticles(Engine& engine, const StripOptions& options, Color background)
{
    Strips strips(engine, options, background);
    for (const auto& name : options.names)
        strips.film(engine.make<Particles>(name), name, lengthOfEffect(engine, name));
    strips.finish();
}

} // namespace zizovu::preview
