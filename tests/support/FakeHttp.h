#pragma once

#include "core/Json.h"
#include "host/Http.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>
#include <vector>

namespace zizovu {

/// Answers each request at the next poll with what the test has laid out, and keeps what was sent.
class FakeHttp final : public Http {
public:
    void send(HttpRequest request, Callback on_done) override
    {
        sent.push_back(request);
        waiting_.emplace_back(std::move(request), std::move(on_done));
    }

    void poll() override
    {
        for (const auto& [request, on_done] : std::exchange(waiting_, {})) {
            auto response = answer(request);
            if (request.digest)
                request.digest(response);
            if (on_done)
                on_done(std::move(response));
        }
    }

    int inFlight() const override { return static_cast<int>(waiting_.size()); }
    void waitForAll() override {}

    /// The plain requests for one operation, oldest first.
    std::vector<Json> requests(std::string_view act) const
    {
        std::vector<Json> found;
        for (const auto& request : sent)
            if (auto body = json::parse(request.body.value_or("")); json::text(body, "act") == act)
                found.push_back(std::move(body));
        return found;
    }

    std::vector<HttpRequest> sent;
    /// Bodies by "act", or by whole address. Anything else gets a 404.
    std::map<std::string, std::string> replies;

private:
    HttpResponse answer(const HttpRequest& request) const
    {
        const auto act = json::text(json::parse(request.body.value_or("")), "act");
        const auto found = replies.find(act.value_or(request.url));
        return found == replies.end() ? HttpResponse{404} : HttpResponse{200, found->second};
    }

    std::vector<std::pair<HttpRequest, Callback>> waiting_;
};

} // namespace zizovu
