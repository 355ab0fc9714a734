#pragma once

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace zizovu {

/// Answers every connection with the same bytes, HTTP or not, and hangs up. Given none, it never answers. Given a
/// pause, it sends them a few at a time, that long apart, until the client hangs up.
class RawServer {
public:
    explicit RawServer(std::optional<std::string> bytes, std::size_t chunk = 0,
                       std::chrono::milliseconds pause = std::chrono::milliseconds(0))
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        if (::bind(socket_, generic, size) || ::listen(socket_, SOMAXCONN) || ::getsockname(socket_, generic, &size))
            throw std::runtime_error("cannot listen");
        address_ = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
        if (bytes)
            thread_ = std::thread([this, bytes, chunk, pause] { serve(*bytes, chunk ? chunk : bytes->size(), pause); });
    }

    ~RawServer()
    {
        stopping_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(socket_);
    }

    const std::string& address() const { return address_; }

    /// A well-formed reply, unless it announces `missing` bytes more than it brings.
    static std::string reply(const std::string& body, std::size_t missing = 0)
    {
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size() + missing, body);
    }

private:
    void serve(const std::string& bytes, std::size_t chunk, std::chrono::milliseconds pause) const
    {
        for (int client = 0; (client = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(client)) {
            char request[4096];
            ::recv(client, request, sizeof request, 0);
            for (std::size_t sent = 0; sent < bytes.size() && !stopping_; sent += chunk) {
                if (sent > 0)
                    std::this_thread::sleep_for(pause);
                const auto part = std::min(chunk, bytes.size() - sent);
                if (::send(client, bytes.data() + sent, part, MSG_NOSIGNAL) != static_cast<ssize_t>(part))
                    break;
            }
            ::shutdown(client, SHUT_WR);
            // Closing with bytes unread would reset the connection and could lose the reply.
            while (::recv(client, request, sizeof request, 0) > 0) {
            }
        }
    }

    int socket_;
    std::string address_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace zizovu
