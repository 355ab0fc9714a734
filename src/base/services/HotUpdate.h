#pragma once

#include "base/services/Channel.h"
#include "base/services/ServerLink.h"
#include "host/FileStore.h"
#include "host/Settings.h"
#include "host/UpgradeFolder.h"

namespace zizovu {

struct UpdateOffer {
    std::string version;
    std::string url;
    /// The player is not asked.
    bool forced = false;
};

/// Which channel and version this is, and the way to a newer version's data.
class HotUpdate : public Mortal {
public:
    using DoneCallback = std::function<void(bool installed)>;
    using ProgressCallback = std::function<void(int percent)>;

    HotUpdate(const Log& log, Settings& settings, FileStore& files, Http& http, ServerLink& link, Path folder,
              Channel channel);

    const std::string& get_ch_id() const { return channel_.ch_id; }
    const std::string& get_base_version() const { return channel_.version; }
    /// That of the last installed update, else the base version.
    std::string get_version() const;
    void set_version(std::string_view version);

    /// Asks the server for a newer version. Versions compare as text: "1.4" is newer than "1.33".
    void checkVersion(std::function<void(const std::optional<UpdateOffer>&)> on_done);

    /// Downloads and installs a package, the installation on the files' writer; `on_done` runs once, on a later frame.
    /// The caller then stores the version.
    void versionE_upgrade(const std::string& package_address, const DoneCallback& on_done,
                          const ProgressCallback& on_progress = {});

    /// Runs after an installation, before `on_done`: time to drop cached resources.
    std::function<void()> on_reload;

private:
    std::optional<UpdateOffer> readOffer(const Json& reply) const;
    void download(const std::string& package_address, DoneCallback on_done, ProgressCallback on_progress);
    void install(HttpResponse package, DoneCallback on_done);
    bool installed();
    bool fail(std::string_view reason) const;

    const Log& log_;
    Settings& settings_;
    FileStore& files_;
    Http& http_;
    ServerLink& link_;
    UpgradeFolder folder_;
    Channel channel_;
};

} // namespace zizovu
