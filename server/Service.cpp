/*
 * Answers the game's requests, from body to reply. A body is deciphered and parsed, its "act"
 * picks an operation, and that runs in a transaction whose result goes back as JSON, enciphered if
 * the request was. One mutex is held throughout an operation, so the database and the random draws
 * serve one request at a time. The update package has a mutex of its own, and the version file
 * comes from constant configuration without any lock.
 */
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
    // Merged once, on the first call, which the language makes thread-safe for a static. Since
    // merge leaves keys that are already there, an act named by two groups would keep the earlier
    // group's operation.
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

std::string failure(std::string_view msg)
{
    return json::dump(Json{{"result", 0}, {"msg", msg}});
}

constexpr std::size_t longest_claim_key = 64;

/// A request that its client may send again, by the key that the client made for it.
struct Claim {
    UserId user; ///< 0 when the request names no player.
    std::string key;
};

/// None without a key, or with one that is no text, so that such requests are served as they always were.
std::optional<Claim> claimOf(const Request& request)
{
    const auto& key = request.field("claim_key");
    if (!key.is_string() || key.get_ref<const std::string&>().empty())
        return std::nullopt;
    // Refused rather than cut short: two long keys with the same beginning would otherwise share
    // one reply. This is thrown before there is a claim, so the refusal is not stored.
    if (key.get_ref<const std::string&>().size() > longest_claim_key)
        throw Refusal::malformed();
    // The user is part of the claim, so two players who happen to make the same key do not get
    // each other's replies.
    return Claim{json::int64(request.field("user_id")).value_or(0), key.get<std::string>()};
}

} // namespace

Service::Service(const Path& folder, std::optional<std::uint64_t> seed, const Clock& clock, const Log& log)
    : folder_(folder), clock_(clock), log_(log), config_(Config::load(folder, log)), egg_tables_(SearchPath::shipped()),
      database_(folder), chance_(seed)
{
    // The insert is ignored when a key is already stored, and the next line reads back whichever
    // stands. The token is drawn either way, so it takes its place in a seeded sequence on every
    // start.
    database_.run("INSERT OR IGNORE INTO settings VALUES ('crypto_key', ?)", {chance_.token()});
    key_ = database_.row("SELECT value FROM settings WHERE name = 'crypto_key'").at("value");
}

std::string Service::answer(std::string_view body, std::string_view address)
{
    auto reply = perform(json::parse(crypto::decrypt(key_, body)), address);
    // A plain request gets a plain reply.
    if (!crypto::check(key_, body))
        return reply;
    // The mode digit follows the marker, so it ends an enciphered empty text.
    const bool base16 = body.starts_with(crypto::encrypt(key_, "", crypto::mode_base16));
    return crypto::encrypt(key_, reply, base16 ? crypto::mode_base16 : crypto::mode_normal);
}

std::string Service::perform(const Json& fields, std::string_view address)
{
    const Request request(fields);
    // Held from the look-up of a claim until its reply is stored. When two copies of a claim
    // arrive together, the second waits and then finds the first one's reply, instead of doing the
    // work again.
    const std::scoped_lock lock(mutex_);
    try {
        const auto claim = claimOf(request);
        if (claim) {
            const auto first = database_.row("SELECT reply FROM claims WHERE user_id = ? AND claim_key = ?",
                                             {claim->user, claim->key});
            if (const auto reply = json::text(first, "reply"))
                return *reply;
        }
        // A refusal is a first reply too; a fault is not, since the same request may succeed later.
        const auto remember = [&](const std::string& reply) {
            if (claim)
                database_.run("INSERT INTO claims VALUES (?, ?, ?)", {claim->user, claim->key, reply});
        };
        std::string reply;
        try {
            // Looked up inside the inner try, so that the refusal of an unknown act is remembered
            // for its claim like any other.
            const auto operation = findOperation(request.text("act"));
            const Call call{request, database_, config_, egg_tables_, chance_, clock_.now(), address};
            database_.transaction([&] {
                auto answered = operation(call);
                answered["result"] = 1;
                reply = json::dump(answered);
                // Being in the same transaction, the work and its reply are kept or lost together.
                // Stored afterwards, the reply could be lost in a crash, and a repeated claim
                // would do the work twice.
                remember(reply);
            });
        } catch (const Refusal& refusal) {
            reply = failure(refusal.what());
            // The refusal has undone the transaction above, so its reply needs one of its own.
            if (claim)
                database_.transaction([&] { remember(reply); });
        }
        return reply;
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so it has to be caught first, or its text for the
        // player would be replaced by the general message below.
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

std::shared_ptr<const std::string> Service::package()
{
    if (!config_.update)
        return nullptr;
    // Held while the file is read, so that downloads starting together load it once.
    const std::scoped_lock lock(package_mutex_);
    if (!package_) {
        auto bytes = loadTextFile(folder_ / Update::package_name);
        if (!bytes) {
            log_.error("server: cannot read %s", Update::package_name);
            // Nothing is kept after a failure, so the next download tries the file again.
            return nullptr;
        }
        package_ = std::make_shared<const std::string>(std::move(*bytes));
    }
    return package_;
}

std::optional<std::string> Service::picture(const std::string& name)
{
    const std::scoped_lock lock(mutex_);
    const auto stored = json::text(database_.row("SELECT imgStr FROM pictures WHERE imgName = ?", {name}), "imgStr");
    return stored ? base64Decode(*stored) : std::nullopt;
}

} // namespace zizovu::server
