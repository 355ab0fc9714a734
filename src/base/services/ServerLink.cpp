#include "base/services/ServerLink.h"

#include "core/BuildSettings.h"
#include "core/crypto.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <set>

namespace zizovu {
namespace {

constexpr std::string_view key_path = "/crypto_key";

std::string withoutCredentials(Json request)
{
    for (const auto* key : {"device_id", "account"})
        if (request.contains(key))
            request[key] = "***";
    return json::dump(request);
}

} // namespace

/// What a restart leaves behind. Each request holds on to the session that sent it.
struct ServerLink::Session {
    std::set<std::string, std::less<>> tags;
    int pending = 0;

    std::string key() const
    {
        const std::scoped_lock lock(mutex);
        return key_;
    }

    /// Set where replies are decoded, so that every reply that came after it is decoded with it.
    void setKey(std::string key)
    {
        const std::scoped_lock lock(mutex);
        key_ = std::move(key);
    }

private:
    mutable std::mutex mutex;
    std::string key_;
};

/// A reply as the network's thread leaves it for its callback.
struct ServerLink::Decoded {
    int result = 0;
    /// Without `result`; empty once read.
    Json reply;
    std::any read;
    std::optional<std::string> msg;
    /// Why the reply was no object.
    std::optional<std::string> error;
};

ServerLink::ServerLink(const Log& log, Http& http, std::string address)
    : log_(log), http_(http), address_(std::move(address))
{
    if (!address_.empty() && !address_.ends_with('/'))
        address_ += '/';
    restart();
}

void ServerLink::restart()
{
    session_ = std::make_shared<Session>();
    post(key_path, "",
         [session = session_](HttpResponse& response) {
             if (response.ok())
                 session->setKey(std::move(response.body));
         },
         {});
}

void ServerLink::httpPost(const Json& request, ReplyCallback callback, std::string tag)
{
    DecodedCallback decoded;
    if (callback)
        decoded = [callback = std::move(callback)](int result, const Json& reply, std::any&) {
            callback(result, reply);
        };
    send(request, {}, std::move(decoded), std::move(tag));
}

void ServerLink::send(const Json& request, Reader read, DecodedCallback callback, std::string tag)
{
    if (!tag.empty())
        session_->tags.insert(tag);
    ++session_->pending;
    log_.cclog("data_str %s", withoutCredentials(request));
    if (on_request)
        on_request(json::text(request, "act").value_or(""));
    const auto digest = [session = session_, read = std::move(read)](HttpResponse& response) {
        Decoded decoded{.reply = Json::object()};
        if (!response.body.empty()) {
            std::string error = "not an object";
            decoded.reply = json::parse(crypto::decrypt(session->key(), response.body), &error);
            if (!decoded.reply.is_object()) {
                decoded.error = std::move(error);
                decoded.reply = Json::object();
            }
        }
        std::string().swap(response.body);
        decoded.result = json::integer(decoded.reply, "result").value_or(0);
        decoded.reply.erase("result");
        decoded.msg = json::text(decoded.reply, "msg");
        if (read) {
            decoded.read = read(decoded.reply);
            decoded.reply = Json::object();
        }
        response.digested = std::move(decoded);
    };
    post(build_settings::script_path, crypto::encrypt(session_->key(), json::dump(request)), digest,
         [this, session = session_, callback = std::move(callback), tag = std::move(tag)](HttpResponse&& response) {
             complete(*session, *std::any_cast<Decoded>(&response.digested), callback, tag);
         });
}

bool ServerLink::check_network_tag(std::string_view tag) const
{
    return tag.empty() || session_->tags.contains(tag);
}

void ServerLink::cancel_network_tag(std::string_view tag)
{
    session_->tags.erase(std::string(tag));
}

int ServerLink::get_network_count() const
{
    return session_->pending;
}

void ServerLink::post(std::string_view path, std::string body, std::function<void(HttpResponse&)> digest,
                      Http::Callback on_done)
{
    if (on_done)
        on_done = guard(std::move(on_done));
    http_.send({.url = address_ + std::string(path), .body = std::move(body), .digest = std::move(digest)},
               std::move(on_done));
}

void ServerLink::complete(Session& session, Decoded& decoded, const DecodedCallback& callback, const std::string& tag)
{
    --session.pending;
    if (!tag.empty() && session.tags.erase(tag) == 0)
        return;
    if (decoded.error)
        log_.cclog("json error: %s", *decoded.error);
    if (decoded.msg)
        log_.cclog("network %s", *decoded.msg);
    if (callback)
        callback(decoded.result, decoded.reply, decoded.read);
}

} // namespace zizovu
