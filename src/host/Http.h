#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zizovu {

struct HttpRequest {
    static constexpr std::chrono::seconds usual_timeout{10};

    /// Anything but http and https fails.
    std::string url;
    /// With a body, even an empty one, the request is a POST; without, a GET.
    std::optional<std::string> body;
    /// A longer reply fails.
    std::size_t max_bytes = 4 << 20;
    std::chrono::milliseconds timeout = usual_timeout;
    std::chrono::milliseconds connect_timeout = usual_timeout;
    /// Fails when fewer bytes than this a second arrive over `slowest_for`: however long a download may take, one that
    /// stalls or trickles ends as a failed one does.
    std::size_t slowest_speed = 256;
    std::chrono::seconds slowest_for{20};
    /// Told the percent received whenever it has changed, if the server announced a length.
    std::function<void(int percent)> on_progress;
};

struct HttpResponse {
    /// 0, with an empty body, when no whole reply came.
    int status = 0;
    std::string body;

    bool ok() const { return status >= 200 && status <= 206; }
};

/// Requests that never block a frame. Callbacks run inside `poll` and nowhere else.
class Http {
public:
    /// Takes the reply by value, so that a large one can be moved on.
    using Callback = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    virtual void send(HttpRequest request, Callback on_done) = 0;
    /// Moves the transfers on and delivers those that have ended, in the order sent. Called once a step.
    virtual void poll() = 0;
    /// How many were sent and not yet delivered.
    virtual int inFlight() const = 0;
    /// Blocks until the next `poll` can deliver all of them. For drivers, which need runs to repeat exactly.
    virtual void waitForAll() = 0;
};

} // namespace zizovu
