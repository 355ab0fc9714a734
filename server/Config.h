#pragma once

#include "core/Files.h"
#include "core/Json.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zizovu {
class Log;
}

namespace zizovu::server {

struct ContestSettings {
    bool enable = true;
    bool show = true;
    int awart_rate_one = 1;
    int awart_rete_all = 40;
    int awart_max_count = 5;
    int least_money = 1;
    int most_money = 10;
};

struct Update {
    /// The package's name, in the data folder and in its address.
    static constexpr std::string_view package_name = "update.zip";

    std::string version;
    bool forced = false;
    std::string ch_id;        ///< Empty: for every channel.
    std::string base_version; ///< Empty: for every base version.

    bool isForChannel(std::string_view channel) const { return ch_id.empty() || ch_id == channel; }
    bool isForBase(std::string_view base) const { return base_version.empty() || base_version == base; }
};

/// What the operator chose in config.json, which docs/server.md describes.
struct Config {
    Json gift_sets = Json::array();
    ContestSettings contest;
    std::optional<Update> update;
    std::optional<Json> recommend; ///< The reply's fields, pictures included.

    /// The defaults when there is no file. A faulty file is reported, and nothing of it is used.
    static Config load(const Path& folder, const Log& log);
};

} // namespace zizovu::server
