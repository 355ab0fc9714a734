#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zizovu::server {

/// An HTTP server on its own threads that stops at once. A connection carries one request, so that idle players hold
/// no thread. One thread gathers what every connection sends, and a worker takes a request only once it has come
/// whole, so that clients who send slowly, or stop half way, keep nobody else waiting. Each connection has a few
/// seconds to deliver its request, and is cut off after them.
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

private:
    /// A connection whose request is still arriving.
    struct Arrival {
        socket_t socket;
        Deadline deadline;
        std::string bytes;
    };

    /// Called on the accepting thread, and returns at once.
    bool process_and_close_socket(socket_t socket) override;
    void gather();
    /// Reads what has come; false when the connection is done with, one way or the other.
    bool receive(Arrival& arrival);
    void serve(Arrival arrival);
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
    bool stopping_ = false;
};

} // namespace zizovu::server
