#pragma once

#include "core/Json.h"
#include "core/Random.h"
#include "host/CurlHttp.h"

#include <nlohmann/json.hpp>

namespace zizovu {

/// The real client, behind a network that now and then is slow, is down, or spoils a reply.
class MoodyHttp final : public Http {
public:
    explicit MoodyHttp(std::uint64_t seed) : random_(seed) {}

    /// While false, every reply passes as it is.
    bool moody = false;

    void send(HttpRequest request, Callback on_done) override
    {
        // Without the key, replies travel plain and can be spoiled field by field.
        if (request.url.ends_with("crypto_key"))
            request.url.clear();
        // The reply is spoiled before its digest sees it.
        auto digest = std::exchange(request.digest, {});
        real_.send(std::move(request), [this, digest, on_done = std::move(on_done)](HttpResponse&& response) {
            const auto wait = moody ? spoil(response) : 0;
            if (digest)
                digest(response);
            if (on_done)
                held_.emplace(polls_ + wait, [on_done, response]() mutable { on_done(std::move(response)); });
        });
    }

    void poll() override
    {
        real_.poll();
        while (!held_.empty() && held_.begin()->first <= polls_)
            held_.extract(held_.begin()).mapped()();
        ++polls_;
    }

    int inFlight() const override { return real_.inFlight() + static_cast<int>(held_.size()); }
    void waitForAll() override { real_.waitForAll(); }

private:
    /// Answers for how many frames the reply is held back.
    int spoil(HttpResponse& response)
    {
        constexpr int longest_wait = 600;
        if (random_.random_check(1, 12))
            response = {};
        if (auto reply = json::parse(response.body); reply.is_object() && random_.random_check(1, 5)) {
            for (int fields = random_.integer(1, 3); fields > 0; --fields)
                spoilAField(reply);
            response.body = json::dump(reply);
        }
        return random_.random_check(1, 5) ? random_.integer(1, longest_wait) : 0;
    }

    void spoilAField(Json& value)
    {
        auto& field = *std::next(value.begin(), random_.integer(0, static_cast<int>(value.size()) - 1));
        if (field.is_structured() && !field.empty() && random_.random_check(3, 4))
            return spoilAField(field);
        static const auto junk =
            Json::parse(R"([null, true, 0, -1, 0.5, 99, 2147483647, -2147483648, 9e15, -9e15, 1e300,
                                                 "", "7", "../../x", "%s%n", [], {}, [null], [{}]])");
        field = random_.pick(junk);
    }

    CurlHttp real_;
    Random random_;
    std::multimap<std::int64_t, std::function<void()>> held_;
    std::int64_t polls_ = 0;
};

} // namespace zizovu
