#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zizovu {

struct HttpResponse;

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
    /// Runs on a thread of the client's own once the reply has come, before its callback is queued: the work on a
    /// reply that would otherwise hold up the frame that takes it. It may put what it makes in `digested`, and empty
    /// the body. It must touch nothing that the main thread changes.
    std::function<void(HttpResponse& response)> digest;
};

struct HttpResponse {
    /// 0, with an empty body, when no whole reply came.
    int status = 0;
    std::string body;
    /// What the request's `digest` made of the reply.
    std::any digested;

    bool ok() const { return status >= 200 && status <= 206; }
};

/// Requests that never block a frame. Callbacks run inside `poll` and nowhere else, in the order in which the replies
/// came, whatever their digests took.
class Http {
public:
    /// May move the reply on. What is left of it once the callback returns is freed off the main thread, so that a
    /// large one costs the frame nothing.
    using Callback = std::function<void(HttpResponse&& response)>;

    virtual ~Http() = default;

    /// `on_done` may be empty.
    virtual void send(HttpRequest request, Callback on_done) = 0;
    /// Moves the transfers on and delivers those that have ended and been digested: those that end in one poll in the
    /// order sent, after all that ended before. Called once a step.
    virtual void poll() = 0;
    /// How many were sent and not yet delivered.
    virtual int inFlight() const = 0;
    /// Blocks until the next `poll` can deliver all of them. For drivers, which need runs to repeat exactly.
    virtual void waitForAll() = 0;
};

} // namespace zizovu
