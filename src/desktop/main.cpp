/*
 * Parses the flags, starts the app and its window, and runs the main loop until the window closes
 * or the player leaves. Each turn of the loop polls events, asks the pacer how many steps real
 * time has made due, runs them and draws at most once. The exit code is 0 after normal play or
 * help, 1 after a failure and 2 after a bad flag.
 */
#include "desktop/App.h"
#include "desktop/StepPacer.h"
#include "engine/Allocator.h"
#include "engine/Window.h"
#include "host/CurlHttp.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <chrono>

namespace zizovu {
namespace {

/// Runs until the window is closed, which SIGTERM and SIGINT do too, or the player leaves.
void play(App& app, Window& window)
{
    using RealTime = std::chrono::steady_clock;

    bool closed = false;
    window.on_close = [&] { closed = true; };
    window.on_file_drop = [&](const Path& file) { app.phone().onFileDropped(file); };

    StepPacer pacer;
    auto last = RealTime::now();
    bool in_front = true;
    bool drew = false;
    while (!closed && !app.wantsToQuit()) {
        // After a turn that drew nothing, the wait lasts at most until the next step is due, so
        // the loop does not spin.
        window.pollEvents(drew ? 0 : pacer.secondsToNextStep());
        // True only on the turn in which the window becomes minimised: exchange gives the old
        // state, and the second test reads the new one.
        if (std::exchange(in_front, !window.isMinimised()) && !in_front)
            app.phone().onLeftForeground();

        const auto now = RealTime::now();
        const int steps = pacer.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps; ++step)
            app.game().step();

        drew = steps > 0 && in_front;
        if (drew) {
            window.draw();
            window.present();
        }
    }
    // Quitting also leaves the foreground; a minimised window has already reported it.
    if (in_front)
        app.phone().onLeftForeground();
}

int run(const AppOptions& options)
{
    // The app keeps references to these three and the window uses the app's engine, so the order
    // of declaration lets each be destroyed before what it depends on.
    const Log log;
    const SystemClock clock;
    CurlHttp http;
    std::optional<App> app;
    std::optional<Window> window;
    try {
        app.emplace(options, clock, log, http);
        window.emplace(app->game().engine, WindowOptions{.title = "zizovu"});
    } catch (const std::exception& error) {
        fmt::print(stderr, "zizovu: {}\n", error.what());
        return 1;
    }

    try {
        app->game().engine.audio().open();
        play(*app, *window);
        return 0;
    } catch (const std::exception& error) {
        log.G__TRACKBACK__(error.what());
        return 1;
    }
}

} // namespace
} // namespace zizovu

int main(int argc, char** argv)
{
    zizovu::settleAllocator();
    CLI::App command("A tap-to-pop puzzle game. The mouse is the finger, Escape the back key.", "zizovu");
    zizovu::AppOptions options;
    zizovu::addFlags(command, options);
    if (const auto exit_code = zizovu::parseFlags(command, argc, argv))
        return *exit_code;
    return zizovu::run(options);
}
