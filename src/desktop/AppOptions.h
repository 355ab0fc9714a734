#pragma once

#include "core/Files.h"
#include "core/Geometry.h"

#include <cstdint>

namespace CLI {
class App;
}

namespace zizovu {

/// How a run of the game is set up.
struct AppOptions {
    Path home;
    /// An address, or "none". Without it the game starts a server of its own.
    std::optional<std::string> server;
    Size size{500, 900};
    bool demo = false;
    bool no_phone = false;
    /// In place of the first screen.
    std::optional<std::string> screen;

    // Only tools set these.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> channel;
    std::optional<std::string> device;
};

/// Declares the game's own flags, which will fill `options`.
void addFlags(CLI::App& command, AppOptions& options);
/// The exit code when the program should end here: after help, or after one line about a bad flag.
std::optional<int> parseFlags(CLI::App& command, int argc, char** argv);

} // namespace zizovu
