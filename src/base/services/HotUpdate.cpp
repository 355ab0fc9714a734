#include "base/services/HotUpdate.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace zizovu {
namespace {

constexpr std::string_view version_key = "zizovu_version";
constexpr std::chrono::seconds connect_timeout{3};
constexpr std::chrono::minutes download_timeout{10};

std::string escapeQuery(std::string_view text)
{
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool plain = std::isalnum(byte) || byte == '.' || byte == '_' || byte == '-';
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

HotUpdate::HotUpdate(const Log& log, Settings& settings, FileStore& files, Http& http, ServerLink& link, Path folder,
                     Channel channel)
    : log_(log), settings_(settings), files_(files), http_(http), link_(link), folder_(std::move(folder)),
      channel_(std::move(channel))
{
}

std::string HotUpdate::get_version() const
{
    return settings_.conf_get(version_key).value_or(channel_.version);
}

void HotUpdate::set_version(std::string_view version)
{
    settings_.conf_set(version_key, version);
}

void HotUpdate::checkVersion(std::function<void(const std::optional<UpdateOffer>&)> on_done)
{
    link_.httpPost({{"act", "version"}, {"ch_id", get_ch_id()}, {"base_version", get_base_version()}},
                   guard([this, on_done = std::move(on_done)](int result, const Json& reply) {
                       on_done(result > 0 ? readOffer(reply) : std::nullopt);
                   }));
}

std::optional<UpdateOffer> HotUpdate::readOffer(const Json& reply) const
{
    UpdateOffer offer{.version = json::text(reply, "version").value_or("0"),
                      .url = json::text(reply, "url").value_or(""),
                      .forced = json::number(reply, "forced").value_or(0) > 0};
    log_.cclog("游戏版本号对比: %s %s", get_version(), offer.version);
    if (offer.url.empty() || offer.version <= get_version())
        return std::nullopt;
    return offer;
}

void HotUpdate::versionE_upgrade(const std::string& package_address, const DoneCallback& on_done,
                                 const ProgressCallback& on_progress)
{
    const auto version_file = fmt::sprintf("%s/version?ch_id=%s&version=%s", link_.get_server_host(),
                                           escapeQuery(get_ch_id()), escapeQuery(get_base_version()));
    http_.send({.url = version_file, .connect_timeout = connect_timeout},
               guard([=, this](const HttpResponse& response) {
                   if (response.ok() && !response.body.empty())
                       download(package_address, on_done, on_progress);
                   else
                       on_done(fail("the server has no version file"));
               }));
}

void HotUpdate::download(const std::string& package_address, DoneCallback on_done, ProgressCallback on_progress)
{
    HttpRequest request{.url = package_address,
                        .max_bytes = UpgradeFolder::largest_package,
                        .timeout = download_timeout,
                        .connect_timeout = connect_timeout};
    if (on_progress)
        request.on_progress = guard(std::move(on_progress));
    http_.send(std::move(request), guard([this, on_done = std::move(on_done)](HttpResponse package) {
                   install(std::move(package), on_done);
               }));
}

void HotUpdate::install(HttpResponse package, DoneCallback on_done)
{
    if (!package.ok()) {
        on_done(fail("the package did not arrive"));
        return;
    }
    // Unpacking a large package takes a while: the title goes on moving meanwhile. The job has its own copy of all it
    // uses, since the game may quit before the writer gets to it.
    auto refusal = std::make_shared<std::optional<std::string>>();
    files_.run(
        [folder = folder_, body = std::move(package.body), refusal] {
            try {
                folder.install(body);
            } catch (const std::exception& error) {
                *refusal = error.what();
            }
        },
        guard([this, on_done = std::move(on_done), refusal] { on_done(*refusal ? fail(**refusal) : installed()); }));
}

bool HotUpdate::installed()
{
    link_.restart();
    if (on_reload)
        on_reload();
    return true;
}

bool HotUpdate::fail(std::string_view reason) const
{
    log_.cclog("update failed: %s", reason);
    return false;
}

} // namespace zizovu
