#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zizovu::server {

/// An HTTP server on its own threads that stops at once. A connection carries one request, so that idle players hold
/// no thread. One thread gathers what every connection sends and sends out every reply, as fast as each client takes
/// it; a worker takes a request only once it has come whole, and leaves its reply in memory. So clients who send or
/// read slowly, or stop half way, keep nobody else waiting. Each connection has a few seconds to deliver its request,
/// and is cut off after them, or once it has taken nothing of its reply for the write time-out.
class HttpListener final : public httplib::Server {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// The time for a request without a body; each 256 KiB that it announces adds a second.
    static constexpr auto request_time = std::chrono::seconds(4);

    HttpListener();
    ~HttpListener() override;

    /// Throws when the port cannot be had. Routes must be added before.
    void start(const std::string& host, int port);
    int port() const { return port_; }

    /// Answers with bytes that every reply of the kind shares, such as a large file, rather than a copy of them each.
    void share(httplib::Response& response, std::shared_ptr<const std::string> bytes, const std::string& type);

    /// Some bytes of a reply, and what keeps them.
    struct Piece {
        std::shared_ptr<const std::string> owner;
        std::string_view bytes;
    };

private:
    /// A connection whose request is still arriving.
    struct Arrival {
        socket_t socket;
        Deadline deadline;
        std::string bytes;
        std::size_t head_length = 0;       ///< 0 until the head has come.
        std::optional<std::size_t> length; ///< The whole request's, once its head has come; none for one in chunks.
        std::size_t dropped = 0;           ///< What came of a body too long to take, beyond the bytes that show it.
    };
    /// A connection whose reply is on its way out.
    struct Departure {
        socket_t socket;
        Deadline deadline; ///< Each byte that the client takes puts it off.
        std::vector<Piece> pieces;
        std::size_t next = 0; ///< The first piece not sent whole,
        std::size_t sent = 0; ///< and how much of it has been.
    };

    /// Called on the accepting thread, and returns at once.
    bool process_and_close_socket(socket_t socket) override;
    void gather();
    /// Reads what has come; false when the connection is done with, one way or the other.
    bool receive(Arrival& arrival);
    /// Learns from the head how long the request is, and tells a client who waits for leave to send its body.
    void takeHead(Arrival& arrival, std::size_t head_end_at);
    /// Sends what the client takes now; false when the connection is done with, one way or the other.
    bool transmit(Departure& departure);
    void serve(Arrival arrival);
    std::shared_ptr<const std::string> ownerOf(std::string_view bytes);
    std::chrono::microseconds writeTime() const;
    void release(socket_t socket);
    void cutConnections();
    void wake();

    int port_ = 0;
    std::thread acceptor_;
    std::thread gatherer_;
    std::vector<std::thread> workers_;
    int wake_pipe_[2] = {-1, -1};

    std::mutex mutex_;
    std::condition_variable work_waiting_;
    std::set<socket_t> connections_;
    std::vector<socket_t> accepted_;
    std::deque<Arrival> whole_;
    std::vector<Departure> answered_;
    std::vector<std::weak_ptr<const std::string>> shared_;
    bool stopping_ = false;
};

} // namespace zizovu::server
