#pragma once

#include "base/services/Analytics.h"
#include "base/services/Environment.h"
#include "base/services/HotUpdate.h"
#include "base/services/ServerLink.h"
#include "core/Random.h"
#include "core/SearchPath.h"
#include "host/FileStore.h"
#include "host/Settings.h"

namespace zizovu {

/// What every floor above may use of the device and the server. Whoever steps the game calls `http.poll()` each step.
struct Services {
    /// Asks for the body key at once. Throws std::runtime_error when the home folder cannot be written.
    explicit Services(const Environment& environment);
    /// Lets the writer finish its jobs first, while every member that they may reach still stands.
    ~Services();

    const Log& log;
    const Clock& clock;
    ServerClock server_clock;
    Random random;
    const bool demo_mode;

    const Path writePath;
    const Path upgradePath;
    /// For head pictures.
    const Path temp_path;
    SearchPath paths;
    FileStore files;
    Settings settings;
    /// The account's only credential: never log or show it.
    const std::string device_id;

    Http& http;
    /// Null when not on a phone.
    PhoneBridge* const phone;
    ServerLink link;
    HotUpdate update;
    Analytics analytics;
};

} // namespace zizovu
