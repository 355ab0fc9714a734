#pragma once

#include "server/Chance.h"
#include "server/Config.h"
#include "server/Database.h"
#include "server/EggTables.h"

#include <memory>
#include <mutex>

namespace zizovu::server {

/// All that the server answers, apart from HTTP. Any thread may call it; operations take their turns.
class Service {
public:
    Service(const Path& folder, std::optional<std::uint64_t> seed, const Clock& clock, const Log& log);

    /// The body cipher's key. It outlives a restart, since a running game never asks for it again.
    const std::string& key() const { return key_; }

    /// The reply to a request's body, enciphered when that was. `address` is where the player reached the server.
    std::string answer(std::string_view body, std::string_view address);

    std::optional<std::string> versionFile(std::string_view ch_id) const;
    /// Null when none is on offer. It is read when first asked for, once, and shared by every download.
    std::shared_ptr<const std::string> package();
    std::optional<std::string> picture(const std::string& name);

private:
    /// The reply as JSON text. A request that carries a `claim_key` is answered, whenever it comes again, with the
    /// reply that it had first, and its work is done once: that reply is stored in the transaction of the work.
    std::string perform(const Json& fields, std::string_view address);

    Path folder_;
    const Clock& clock_;
    const Log& log_;
    const Config config_;
    const EggTables egg_tables_;
    std::string key_;

    std::mutex package_mutex_; ///< Guards the member below, apart from the others, so that no operation waits for it.
    std::shared_ptr<const std::string> package_;

    std::mutex mutex_; ///< Guards the members below.
    Database database_;
    Chance chance_;
};

} // namespace zizovu::server
