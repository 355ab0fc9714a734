#include "base/services/ServerLink.h"

#include "core/BuildSettings.h"
#include "core/crypto.h"

#include <nlohmann/json.hpp>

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
    std::string key;
    std::set<std::string, std::less<>> tags;
    int pending = 0;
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
    post(key_path, "", [session = session_](const HttpResponse& response) {
        if (response.ok())
            session->key = response.body;
    });
}

void ServerLink::httpPost(const Json& request, ReplyCallback callback, std::string tag)
{
    if (!tag.empty())
        session_->tags.insert(tag);
    ++session_->pending;
    log_.cclog("data_str %s", withoutCredentials(request));
    if (on_request)
        on_request(json::text(request, "act").value_or(""));
    post(build_settings::script_path, crypto::encrypt(session_->key, json::dump(request)),
         [this, session = session_, callback = std::move(callback),
          tag = std::move(tag)](const HttpResponse& response) { complete(*session, response.body, callback, tag); });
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

void ServerLink::post(std::string_view path, std::string body, Http::Callback on_done)
{
    http_.send({.url = address_ + std::string(path), .body = std::move(body)}, guard(std::move(on_done)));
}

void ServerLink::complete(Session& session, const std::string& body, const ReplyCallback& callback,
                          const std::string& tag)
{
    --session.pending;
    if (!tag.empty() && session.tags.erase(tag) == 0)
        return;
    auto reply = body.empty() ? Json::object() : decode(crypto::decrypt(session.key, body));
    const int result = json::integer(reply, "result").value_or(0);
    reply.erase("result");
    if (const auto msg = json::text(reply, "msg"))
        log_.cclog("network %s", *msg);
    if (callback)
        callback(result, reply);
}

Json ServerLink::decode(const std::string& text) const
{
    std::string error = "not an object";
    auto reply = json::parse(text, &error);
    if (reply.is_object())
        return reply;
    log_.cclog("json error: %s", error);
    return Json::object();
}

} // namespace zizovu
