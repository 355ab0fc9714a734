#pragma once

#include "core/Json.h"
#include "core/Log.h"
#include "core/Weak.h"
#include "host/Http.h"

#include <memory>

namespace zizovu {

/// Gets the reply's `result` (above 0: success) and the rest of the reply, which is always an object.
using ReplyCallback = std::function<void(int result, const Json& reply)>;

/// All talk with the game server: one POST an operation, enciphered once the server has handed out its key.
class ServerLink : public Mortal {
public:
    /// Asks for the key at once. With an empty address every request fails.
    ServerLink(const Log& log, Http& http, std::string address);

    /// `request` names its operation in "act". The callback runs once, on a later frame, unless the tag is no longer
    /// pending by then; a request that fails in any way gives it 0 and an empty reply.
    void httpPost(const Json& request, ReplyCallback callback = {}, std::string tag = {});

    /// Whether a request under the tag is waiting for its reply; true for no tag.
    bool check_network_tag(std::string_view tag) const;
    void cancel_network_tag(std::string_view tag);
    int get_network_count() const;
    /// Ends in "/"; empty when there is no server.
    const std::string& get_server_host() const { return address_; }

    /// Starts afresh: a new key, no tags, nothing pending. Requests already sent still reach their callbacks.
    void restart();

    /// Told the "act" of every request as it is sent.
    std::function<void(const std::string& act)> on_request;

private:
    struct Session;

    void post(std::string_view path, std::string body, Http::Callback on_done);
    void complete(Session& session, const std::string& body, const ReplyCallback& callback, const std::string& tag);
    Json decode(const std::string& text) const;

    const Log& log_;
    Http& http_;
    std::string address_;
    std::shared_ptr<Session> session_;
};

} // namespace zizovu
