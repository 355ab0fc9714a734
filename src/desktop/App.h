#pragma once

#include "client/common/Game.h"
#include "desktop/AppOptions.h"
#include "desktop/StandInPhone.h"
#include "host/HomeLock.h"

namespace zizovu {

namespace server {
class Server;
}

/// The game with all that stands around it on a desktop, but for the window.
class App {
public:
    /// What is handed in must outlive the app; the server uses clock and log from its own threads. Throws
    /// std::runtime_error, with one line for the player, when the game cannot start, as when another game holds the
    /// home folder.
    App(const AppOptions& options, const Clock& clock, const Log& log, Http& http);
    ~App();

    Game& game() { return game_; }
    StandInPhone& phone() { return phone_; }

    /// Whether the player has confirmed the exit dialog.
    bool wantsToQuit() const { return quit_; }

private:
    void exitDialog();

    // First, so that nothing in the folder is touched before it is ours.
    HomeLock home_lock_;
    std::unique_ptr<server::Server> server_;
    StandInPhone phone_;
    Game game_;
    bool quit_ = false;
};

} // namespace zizovu
