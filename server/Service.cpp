#include "server/Service.h"

#include "core/Log.h"
#include "core/SearchPath.h"
#include "core/Text.h"
#include "core/crypto.h"
#include "server/operations/Operations.h"

namespace zizovu::server {
namespace {

Operation findOperation(std::string_view act)
{
    static const auto all = [] {
        Operations merged;
        for (const auto group : {accountOperations, chatOperations, contentOperations, contestOperations,
                                 friendOperations, hatcheryOperations, headOperations, mailboxOperations,
                                 orderOperations, rankingOperations, redPacketOperations})
            merged.merge(group());
        return merged;
    }();
    const auto found = all.find(act);
    if (found == all.end())
        throw Refusal::malformed();
    return found->second;
}

Json failure(std::string_view msg)
{
    return {{"result", 0}, {"msg", msg}};
}

} // namespace

Service::Service(const Path& folder, std::optional<std::uint64_t> seed, const Clock& clock, const Log& log)
    : folder_(folder), clock_(clock), log_(log), config_(Config::load(folder, log)), egg_tables_(SearchPath::shipped()),
      database_(folder), chance_(seed)
{
    database_.run("INSERT OR IGNORE INTO settings VALUES ('crypto_key', ?)", {chance_.token()});
    key_ = database_.row("SELECT value FROM settings WHERE name = 'crypto_key'").at("value");
}

std::string Service::answer(std::string_view body, std::string_view address)
{
    auto reply = json::dump(perform(json::parse(crypto::decrypt(key_, body)), address));
    if (!crypto::check(key_, body))
        return reply;
    // The mode digit follows the marker, so it ends an enciphered empty text.
    const bool base16 = body.starts_with(crypto::encrypt(key_, "", crypto::mode_base16));
    return crypto::encrypt(key_, reply, base16 ? crypto::mode_base16 : crypto::mode_normal);
}

Json Service::perform(const Json& fields, std::string_view address)
{
    const Request request(fields);
    const std::scoped_lock lock(mutex_);
    try {
        const auto operation = findOperation(request.text("act"));
        const Call call{request, database_, config_, egg_tables_, chance_, clock_.now(), address};
        Json reply;
        database_.transaction([&] { reply = operation(call); });
        reply["result"] = 1;
        return reply;
    } catch (const Refusal& refusal) {
        return failure(refusal.what());
    } catch (const std::exception& fault) {
        log_.error("server: %s failed: %s", json::dump(request.field("act")), fault.what());
        return failure("服务器繁忙,请稍后再试");
    }
}

std::optional<std::string> Service::versionFile(std::string_view ch_id) const
{
    if (!config_.update || !config_.update->isForChannel(ch_id))
        return std::nullopt;
    return config_.update->version;
}

std::optional<std::string> Service::package() const
{
    return config_.update ? loadTextFile(folder_ / Update::package_name) : std::nullopt;
}

std::optional<std::string> Service::picture(const std::string& name)
{
    const std::scoped_lock lock(mutex_);
    const auto stored = json::text(database_.row("SELECT imgStr FROM pictures WHERE imgName = ?", {name}), "imgStr");
    return stored ? base64Decode(*stored) : std::nullopt;
}

} // namespace zizovu::server
