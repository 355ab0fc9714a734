#pragma once

#include "core/BuildSettings.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Log.h"
#include "host/Http.h"
#include "host/PhoneBridge.h"

namespace zizovu {

/// Everything that a game takes from the world around it. What is referred to must outlive the game.
struct Environment {
    const Log& log;
    const Clock& clock;
    std::uint64_t seed = 0;
    /// The writable folder.
    Path home;
    Http& http;
    /// Null when not on a phone.
    PhoneBridge* phone = nullptr;
    /// Empty for no server at all: every request then fails on a later frame.
    std::string server_address{build_settings::server_address};
    /// In place of the build's channel.
    std::optional<std::string> channel;
    /// In place of the id kept in the home folder.
    std::optional<std::string> device_id;
    bool demo = false;
    Path test_server_marker{build_settings::test_server_marker};
};

} // namespace zizovu
