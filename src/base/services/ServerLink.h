#pragma once

#include "core/Json.h"
#include "core/Log.h"
#include "core/Weak.h"
#include "host/Http.h"

#include <any>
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
    /// As `httpPost`, but the callback gets what `Reply::read(const Json& reply)` makes of the reply: for one that may
    /// be large, since the reading is done off the main thread, and the reply is freed there once read.
    template <class Reply>
    void httpPostRead(const Json& request, std::function<void(int result, Reply&& reply)> callback,
                      std::string tag = {})
    {
        send(
            request, [](const Json& reply) { return std::any(Reply::read(reply)); },
            [callback = std::move(callback)](int result, const Json&, std::any& read) {
                callback(result, std::move(*std::any_cast<Reply>(&read)));
            },
            std::move(tag));
    }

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
    struct Decoded;
    /// Runs off the main thread, and so may use nothing but the reply.
    using Reader = std::function<std::any(const Json& reply)>;
    using DecodedCallback = std::function<void(int result, const Json& reply, std::any& read)>;

    void send(const Json& request, Reader read, DecodedCallback callback, std::string tag);
    void post(std::string_view path, std::string body, std::function<void(HttpResponse&)> digest,
              Http::Callback on_done);
    void complete(Session& session, Decoded& decoded, const DecodedCallback& callback, const std::string& tag);

    const Log& log_;
    Http& http_;
    std::string address_;
    std::shared_ptr<Session> session_;
};

} // namespace zizovu
