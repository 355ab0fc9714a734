#include "server/HttpListener.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zizovu::server {

HttpListener::HttpListener()
{
    constexpr std::size_t workers = 8;
    new_task_queue = [] { return new httplib::ThreadPool(workers); };
    set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would let a second server take half of a first one's players.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

HttpListener::~HttpListener()
{
    if (!acceptor_.joinable())
        return;
    cutConnections();
    stop();
    acceptor_.join();
}

void HttpListener::start(const std::string& host, int port)
{
    port_ = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (port_ < 0)
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    // The library queues five connections; a sixth at the same moment would wait a second to try again.
    ::listen(svr_sock_, SOMAXCONN);
    acceptor_ = std::thread([this] { listen_after_bind(); });
    // Until then stop() would do nothing.
    while (!is_running())
        std::this_thread::yield();
}

bool HttpListener::process_and_close_socket(socket_t socket)
{
    const auto serve = [this](httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, nullptr);
    };
    const bool served =
        admit(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                                write_timeout_sec_, write_timeout_usec_, serve);
    release(socket);
    return served;
}

bool HttpListener::admit(socket_t socket)
{
    const std::scoped_lock lock(mutex_);
    connections_.insert(socket);
    return !stopping_;
}

void HttpListener::release(socket_t socket)
{
    const std::scoped_lock lock(mutex_);
    connections_.erase(socket);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

void HttpListener::cutConnections()
{
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    for (const auto socket : connections_)
        ::shutdown(socket, SHUT_RDWR);
}

} // namespace zizovu::server
