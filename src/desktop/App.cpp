/*
 * Brings the game up on a desktop in a fixed order: it claims the home folder, starts a server
 * inside the process unless the options name one, then builds the phone and the game. Once these
 * exist, the constructor links them, registers the screen classes and opens the first screen. A
 * yes in the exit dialog only sets a flag, which the main loop reads through wantsToQuit.
 */
#include "desktop/App.h"

#include "client/Screens.h"
#include "client/Start.h"
#include "desktop/BillingPanel.h"
#include "desktop/ExitPanel.h"
#include "server/Server.h"

#include <fmt/ranges.h>

#include <unistd.h>

namespace zizovu {
namespace {

// The member initialisers call this more than once, which works because create_directories reports
// no error for a folder that is already there.
Path writableHome(const Path& home)
{
    std::error_code error;
    std::filesystem::create_directories(home, error);
    if (error || ::access(home.c_str(), W_OK) != 0)
        throw std::runtime_error(fmt::format("cannot write to the home folder {}", home.string()));
    return home;
}

std::unique_ptr<server::Server> embeddedServer(const AppOptions& options, const Clock& clock, const Log& log)
{
    // "none" counts as given too: no server starts, and serverAddress turns it into an empty
    // address.
    if (options.server)
        return nullptr;
    return std::make_unique<server::Server>(
        server::Options{.data = writableHome(options.home) / "server", .seed = options.seed}, clock, log);
}

std::string serverAddress(const AppOptions& options, const server::Server* embedded)
{
    if (embedded)
        return embedded->address();
    return options.server == "none" ? "" : *options.server;
}

} // namespace

// Members are built in the order the header declares them, and game_ relies on that: it takes the
// address of server_ and a pointer to phone_.
App::App(const AppOptions& options, const Clock& clock, const Log& log, Http& http)
    : home_lock_(writableHome(options.home)), server_(embeddedServer(options, clock, log)), phone_(log),
      game_({.log = log,
             .clock = clock,
             .seed = options.seed.value_or(seedFromTime(clock.now())),
             .home = writableHome(options.home),
             .http = http,
             .phone = options.no_phone ? nullptr : &phone_,
             .server_address = serverAddress(options, server_.get()),
             .channel = options.channel,
             .device_id = options.device,
             .demo = options.demo},
            options.size)
{
    phone_.attach(game_);
    game_.exitDialog = [this] { exitDialog(); };

    auto& classes = game_.scene.classes();
    registerScreens(classes);
    classes.add<BillingPanel>("BillingPanel");
    classes.add<ExitPanel>("ExitPanel");

    if (!options.screen)
        startGame(game_);
    else if (!openByName(game_, *options.screen))
        throw std::runtime_error(fmt::format("there is no screen named {}; there are {}", *options.screen,
                                             fmt::join(classes.names(), ", ")));
}

App::~App() = default;

void App::exitDialog()
{
    // Asked again while the dialog is open, this closes it and leaves quit_ false.
    if (auto* open = dynamic_cast<ExitPanel*>(game_.scene.findDialog("ExitPanel")))
        open->playCloseAction();
    else
        // Not `add`: the back key may come while screens switch, when there is no screen to open a dialog over.
        game_.scene.addAbove("ExitPanel", {.action_func = [this] { quit_ = true; }});
}

} // namespace zizovu
