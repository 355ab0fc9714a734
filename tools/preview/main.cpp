/*
 * Turns the command line into options, has one of the show functions fill the scene, and saves the
 * result as a PNG file. The steps depend on their order: parsing fills the option structs, the
 * show function sets the design size, the background layer takes that size, and the frame is saved
 * last.
 */
#include "Scenes.h"
#include "engine/ColorLayer.h"
#include "engine/Window.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace zizovu;
using namespace zizovu::preview;

CLI::App* addLayoutCommand(CLI::App& app, LayoutOptions& options)
{
    auto* command = app.add_subcommand("layout", "Layouts, one over the other, as a window shows them");
    command->add_option("names", options.names)->required();
    command->add_option("--size", options.window, "The window, WxH")->delimiter('x')->check(CLI::PositiveNumber);
    command->add_option("--timeline", options.timelines, "Timelines of the last layout to play");
    command->add_option("--time", options.seconds, "Seconds to let pass first");
    command->add_option("--show", options.shown, "Nodes to show");
    command->add_option("--hide", options.hidden, "Nodes to hide");
    return command;
}

// Serves both strip commands, which may share one StripOptions because a run accepts just one
// subcommand. The parser writes into the options later, so they must still exist when it runs.
CLI::App* addStripCommand(CLI::App& app, const char* name, const char* description, StripOptions& options)
{
    auto* command = app.add_subcommand(name, description);
    command->add_option("names", options.names)->required();
    command->add_option("--frames", options.frames, "Frames in a row")->check(CLI::PositiveNumber);
    command->add_option("--cell", options.cell, "One frame, WxH")->delimiter('x')->check(CLI::PositiveNumber);
    command->add_option("--origin", options.origin, "X,Y in shares of the frame")->delimiter(',');
    command->add_option("--zoom", options.zoom);
    command->add_option("--time", options.seconds, "Seconds that a row spans, if not the whole length");
    return command;
}

} // namespace

int main(int count, char** arguments)
try {
    CLI::App app("Draws a layout, an animation or a particle effect into a PNG file.");
    std::string file = "preview.png";
    std::string background = "#3a5088";
    // Set before the subcommands are added, since they inherit it; it lets --out and --background
    // also follow the subcommand's own arguments.
    app.fallthrough()->require_subcommand(1);
    app.add_option("-o,--out", file)->capture_default_str();
    // An empty string means that the text is valid. This check is what allows the parsed colour to
    // be dereferenced below without a test.
    app.add_option("--background", background)->capture_default_str()->check([](const std::string& text) {
        return parseColor(text) ? "" : "a colour is written #rrggbb";
    });
    LayoutOptions layout;
    StripOptions strip;
    const auto* layouts = addLayoutCommand(app, layout);
    auto* animations = addStripCommand(app, "animation", "A row of frames for each movement", strip);
    animations->add_option("--movement", strip.movements, "Only these");
    addStripCommand(app, "particles", "A row of frames for each effect", strip);
    CLI11_PARSE(app, count, arguments);

    bool faulty = false;
    // Any line that isn't a note makes the exit code 1, though the picture is still written.
    const Log log([&](Log::Kind kind, std::string_view line) {
        faulty |= kind != Log::Kind::note;
        Log::toStandardError(kind, line);
    });
    const auto search_path = SearchPath::shipped();
    const auto color = *parseColor(background);
    Engine engine(log, search_path, 1);
    if (layouts->parsed())
        showLayouts(engine, layout);
    else if (animations->parsed())
        showAnimations(engine, strip, color);
    else
        showParticles(engine, strip, color);
    // Lies behind the rest at z -1, and has to wait until the design size is final.
    engine.scene().add<ColorLayer>({.z = -1}, engine.designSize(), color);

    Window(engine, {.offscreen = true}).saveFrame(file);
    return faulty ? 1 : 0;
} catch (const std::exception& error) {
    // Also reached by exceptions from setting up the engine, as the try block spans the whole of
    // main.
    std::cerr << error.what() << '\n';
    return 1;
}
