#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace zizovu::server {

/// An HTTP server on its own threads that stops at once. A connection carries one request, so that idle players hold
/// no thread.
class HttpListener final : public httplib::Server {
public:
    HttpListener();
    ~HttpListener() override;

    /// Throws when the port cannot be had. Routes must be added before.
    void start(const std::string& host, int port);
    int port() const { return port_; }

private:
    bool process_and_close_socket(socket_t socket) override;
    /// False once the listener is stopping.
    bool admit(socket_t socket);
    void release(socket_t socket);
    void cutConnections();

    int port_ = 0;
    std::thread acceptor_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
};

} // namespace zizovu::server
