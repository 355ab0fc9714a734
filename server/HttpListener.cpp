#include "server/HttpListener.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace zizovu::server {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::size_t workers = 8;
constexpr std::size_t body_per_second = 256 << 10;
constexpr std::size_t longest_head = 64 << 10;
constexpr std::string_view head_end = "\r\n\r\n";

/// Hands each accepted connection on at once, on the accepting thread; the listener itself waits for the requests.
class Handover final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

int millisecondsUntil(HttpListener::Deadline deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool waitFor(socket_t socket, short events, HttpListener::Deadline deadline)
{
    pollfd ready{socket, events, 0};
    return ::poll(&ready, 1, millisecondsUntil(deadline)) > 0;
}

/// The value of a header of the head, without its name's case; none when it is absent.
std::optional<std::string_view> headerOf(std::string_view head, std::string_view name)
{
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        const auto end = head.find("\r\n", start + 2);
        const auto line = head.substr(start + 2, end == std::string_view::npos ? end : end - start - 2);
        start = end;
        if (line.size() <= name.size() || line[name.size()] != ':')
            continue;
        const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
        if (std::ranges::equal(line.substr(0, name.size()), name, {}, lower, lower)) {
            auto value = line.substr(name.size() + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            return value;
        }
    }
    return std::nullopt;
}

/// How many bytes the whole request holds, once its head has come: none when the worker must read on itself, as
/// for a body in chunks, one that waits to be asked for, or one that is too long to take.
std::optional<std::size_t> requestLength(std::string_view bytes, std::size_t largest_body)
{
    const auto end = bytes.find(head_end);
    if (end == std::string_view::npos)
        return std::nullopt;
    const auto head = bytes.substr(0, end + 2);
    const auto head_length = end + head_end.size();
    if (headerOf(head, "Transfer-Encoding") || headerOf(head, "Expect"))
        return head_length;
    const auto announced = headerOf(head, "Content-Length").value_or("0");
    std::size_t body = 0;
    const auto [rest, error] = std::from_chars(announced.data(), announced.data() + announced.size(), body);
    if (error != std::errc() || body > largest_body)
        return head_length;
    return head_length + body;
}

/// The request as gathered, and then the connection itself, for what a worker must still read.
class GatheredStream final : public httplib::Stream {
public:
    GatheredStream(socket_t socket, std::string bytes, HttpListener::Deadline deadline,
                   std::chrono::microseconds write_timeout)
        : socket_(socket), bytes_(std::move(bytes)), deadline_(deadline), write_timeout_(write_timeout)
    {
    }

    bool is_readable() const override { return read_ < bytes_.size() || waitFor(socket_, POLLIN, deadline_); }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, Steady::now() + write_timeout_); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (read_ < bytes_.size()) {
            const auto taken = std::min(size, bytes_.size() - read_);
            std::copy_n(bytes_.data() + read_, taken, ptr);
            read_ += taken;
            return static_cast<ssize_t>(taken);
        }
        if (!waitFor(socket_, POLLIN, deadline_))
            return -1;
        return ::recv(socket_, ptr, size, 0);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        return ::send(socket_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(::getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
            ::inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
            port = ntohs(ipv4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
            ::inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
            port = ntohs(ipv6.sin6_port);
        }
        ip = text;
    }

    socket_t socket_;
    std::string bytes_;
    std::size_t read_ = 0;
    HttpListener::Deadline deadline_;
    std::chrono::microseconds write_timeout_;
};

} // namespace

HttpListener::HttpListener()
{
    new_task_queue = [] { return new Handover; };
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
    gatherer_.join();
    for (auto& worker : workers_)
        worker.join();
    for (const auto end : wake_pipe_)
        ::close(end);
}

void HttpListener::start(const std::string& host, int port)
{
    port_ = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (port_ < 0)
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    if (::pipe2(wake_pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make a pipe for the server's threads");
    // The library queues five connections; a sixth at the same moment would wait a second to try again.
    ::listen(svr_sock_, SOMAXCONN);
    gatherer_ = std::thread([this] { gather(); });
    for (std::size_t worker = 0; worker < workers; ++worker)
        workers_.emplace_back([this] {
            for (std::unique_lock lock(mutex_);;) {
                work_waiting_.wait(lock, [this] { return stopping_ || !whole_.empty(); });
                if (whole_.empty())
                    return;
                auto arrival = std::move(whole_.front());
                whole_.pop_front();
                lock.unlock();
                serve(std::move(arrival));
                lock.lock();
            }
        });
    acceptor_ = std::thread([this] { listen_after_bind(); });
    // Until then stop() would do nothing.
    while (!is_running())
        std::this_thread::yield();
}

bool HttpListener::process_and_close_socket(socket_t socket)
{
    bool taken = false;
    {
        const std::scoped_lock lock(mutex_);
        if ((taken = !stopping_)) {
            connections_.insert(socket);
            accepted_.push_back(socket);
        }
    }
    if (taken)
        wake();
    else
        ::close(socket);
    return taken;
}

void HttpListener::gather()
{
    std::vector<Arrival> arriving;
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_)
                break;
            for (const auto socket : std::exchange(accepted_, {}))
                arriving.push_back({socket, Steady::now() + request_time, {}});
        }
        watched.assign(1, {wake_pipe_[0], POLLIN, 0});
        auto soonest = Steady::now() + std::chrono::minutes(1);
        for (const auto& arrival : arriving) {
            watched.push_back({arrival.socket, POLLIN, 0});
            soonest = std::min(soonest, arrival.deadline);
        }
        ::poll(watched.data(), watched.size(), millisecondsUntil(soonest));
        for (char drained[64]; ::read(wake_pipe_[0], drained, sizeof drained) > 0;) {
        }

        const auto now = Steady::now();
        std::vector<Arrival> still;
        for (std::size_t index = 0; index < arriving.size(); ++index) {
            auto& arrival = arriving[index];
            if (watched[index + 1].revents != 0 && !receive(arrival))
                continue;
            if (arrival.deadline <= now)
                release(arrival.socket);
            else
                still.push_back(std::move(arrival));
        }
        arriving = std::move(still);
    }
    for (const auto& arrival : arriving)
        release(arrival.socket);
    std::vector<socket_t> unread;
    {
        const std::scoped_lock lock(mutex_);
        unread = std::exchange(accepted_, {});
    }
    for (const auto socket : unread)
        release(socket);
}

bool HttpListener::receive(Arrival& arrival)
{
    char bytes[64 << 10];
    const auto count = ::recv(arrival.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count <= 0) {
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            release(arrival.socket);
            return false;
        }
        return true;
    }
    const bool had_head = arrival.bytes.find(head_end) != std::string::npos;
    arrival.bytes.append(bytes, static_cast<std::size_t>(count));
    const auto length = requestLength(arrival.bytes, payload_max_length_);
    if (!length && arrival.bytes.size() > longest_head) {
        release(arrival.socket);
        return false;
    }
    if (length && !had_head)
        arrival.deadline += std::chrono::seconds((*length - std::min(*length, arrival.bytes.size())) / body_per_second);
    if (!length || arrival.bytes.size() < *length)
        return true;
    {
        const std::scoped_lock lock(mutex_);
        whole_.push_back(std::move(arrival));
    }
    work_waiting_.notify_one();
    return false;
}

void HttpListener::serve(Arrival arrival)
{
    GatheredStream stream(arrival.socket, std::move(arrival.bytes), arrival.deadline,
                          std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    release(arrival.socket);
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
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const auto socket : connections_)
            ::shutdown(socket, SHUT_RDWR);
    }
    work_waiting_.notify_all();
    wake();
}

void HttpListener::wake()
{
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(wake_pipe_[1], &byte, 1);
}

} // namespace zizovu::server
