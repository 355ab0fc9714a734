#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zizovu {

class SearchPath;

constexpr std::string_view g_ch_id_dorvel = "vorn";
constexpr std::string_view g_ch_id_yqgame = "vorn_yq";
constexpr std::string_view g_ch_id_pomsel = "vorn_pomsel";
constexpr std::string_view g_ch_id_zx = "vorn_zx";
constexpr std::string_view g_ch_id_hubok = "vorn_hubok";
constexpr std::string_view g_ch_id_senla = "vorn_senla";
constexpr std::string_view g_ch_id_vornvasp = "vorn_vasp";

/// The channels that press offers after a lost level and in the shop, and have no recommend button.
constexpr bool isOfferChannel(std::string_view ch_id)
{
    return ch_id == g_ch_id_zx || ch_id == g_ch_id_hubok || ch_id == g_ch_id_senla || ch_id == g_ch_id_vornvasp;
}

/// Where this build is distributed, and the version of the data it ships.
struct Channel {
    std::string ch_id;
    std::string version;

    /// From ch_id.json; `ch_id`, when given, stands in place of the file's.
    static Channel read(const SearchPath& paths, const std::optional<std::string>& ch_id = {});
};

} // namespace zizovu
