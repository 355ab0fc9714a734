/*
 * Serves HTTP without letting a slow client hold a worker. The library's accepting thread passes
 * each socket to gather(), one thread that polls the connections, collects each request in memory
 * and later sends the reply. Once a request is whole, receive() queues it in whole_; a worker runs
 * the library's handler on a GatheredStream in serve() and queues the reply in answered_. The
 * queues, connections_, shared_ and stopping_ are guarded by mutex_, and wake() writes to a pipe
 * to end the gatherer's poll. A registered socket belongs to one stage at a time, which closes it
 * through release() or hands it on.
 */
#include "server/HttpListener.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <stdexcept>

namespace zizovu::server {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::size_t workers = 8;
// The pace expected of a body: 1 MiB still to come adds 4 seconds to the deadline, less than 256
// KiB adds none.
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
    // Rounded up, since 0.4 ms cut to 0 would make poll() spin until the deadline. The lower bound
    // matters too: a negative timeout would make poll() wait without end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool sameButForCase(std::string_view one, std::string_view other)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

/// A line of the head, without its name's case; none when it is absent.
struct HeaderLine {
    std::size_t start; ///< Where the line begins, after the line break before it,
    std::size_t end;   ///< and where it ends, before its own.
    std::string_view value;
};

std::optional<HeaderLine> headerLineOf(std::string_view head, std::string_view name)
{
    // The search starts at the first line break, so the request line is never taken for a header.
    // Callers pass the head up to and including the last header's line break.
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        const auto end = head.find("\r\n", start + 2);
        const auto line = head.substr(start + 2, end == std::string_view::npos ? end : end - start - 2);
        const auto line_start = start + 2;
        start = end;
        if (line.size() <= name.size() || line[name.size()] != ':')
            continue;
        if (sameButForCase(line.substr(0, name.size()), name)) {
            auto value = line.substr(name.size() + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            return HeaderLine{line_start, line_start + line.size(), value};
        }
    }
    return std::nullopt;
}

/// How long a body in chunks is, its trailers included, once it has come whole. A broken one counts as whole, for
/// the worker to refuse.
std::optional<std::size_t> chunkedLength(std::string_view body)
{
    // `at` stands at the start of a size line on each pass. For "5\r\nhello\r\n0\r\n\r\n" the
    // first line ends at 1, so `at` becomes 1 + 2 + 5 + 2 = 10; there the size is 0, the blank
    // line is found at 11, and the length is 15.
    for (std::size_t at = 0;;) {
        const auto line_end = body.find("\r\n", at);
        if (line_end == std::string_view::npos)
            return std::nullopt;
        std::size_t size = 0;
        const auto [rest, error] = std::from_chars(body.data() + at, body.data() + line_end, size, 16);
        if (error != std::errc() || rest == body.data() + at)
            return body.size();
        if (size == 0) {
            // Starting at the size line's own break lets it serve as the first half of the blank
            // line when there are no trailers.
            const auto end = body.find("\r\n\r\n", line_end);
            return end == std::string_view::npos ? std::nullopt : std::optional(end + head_end.size());
        }
        // Also keeps a huge announced size from overflowing the sum below.
        if (size > body.size() - line_end)
            return std::nullopt;
        at = line_end + 2 + size + 2;
    }
}

/// The request as gathered, and the reply as the worker writes it, in memory: the network waits for neither.
class GatheredStream final : public httplib::Stream {
public:
    using Owner = std::function<std::shared_ptr<const std::string>(std::string_view)>;

    GatheredStream(socket_t socket, std::string bytes, Owner owner)
        : socket_(socket), bytes_(std::move(bytes)), owner_(std::move(owner))
    {
    }

    bool is_readable() const override { return read_ < bytes_.size(); }
    bool is_writable() const override { return true; }

    /// What the request brought; then its end.
    ssize_t read(char* ptr, size_t size) override
    {
        const auto taken = std::min(size, bytes_.size() - read_);
        std::copy_n(bytes_.data() + read_, taken, ptr);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        constexpr std::size_t worth_sharing = 4 << 10;
        const std::string_view bytes(ptr, size);
        // Large spans that lie in a shared string are sent from there without a copy; the rest is
        // gathered in copy_.
        if (auto owner = size >= worth_sharing ? owner_(bytes) : nullptr) {
            // What was copied so far goes first, or the reply's bytes would change order.
            endCopy();
            reply_.push_back({std::move(owner), bytes});
        } else {
            copy_.append(bytes);
        }
        return static_cast<ssize_t>(size);
    }

    std::vector<HttpListener::Piece> reply()
    {
        endCopy();
        return std::move(reply_);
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

    void endCopy()
    {
        if (copy_.empty())
            return;
        auto copied = std::make_shared<const std::string>(std::exchange(copy_, {}));
        // The view points into the shared string, which stays in place when its pointer is moved
        // below.
        const std::string_view bytes = *copied;
        reply_.push_back({std::move(copied), bytes});
    }

    socket_t socket_;
    std::string bytes_;
    std::size_t read_ = 0;
    Owner owner_;
    std::string copy_;
    std::vector<HttpListener::Piece> reply_;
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
    // The order matters: stopping_ is set and the threads are woken first, then accepting ends,
    // and the pipe is closed only after the joins, since until then the other threads may still
    // use it.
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
                // With stopping_ set the wait ends at once, but a worker leaves only when whole_
                // is empty, so requests already queued are still taken and their sockets released.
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
        // Checking stopping_ and registering under one lock means that cutConnections() either
        // finds this socket in connections_ or it is refused here.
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
    std::vector<Departure> leaving;
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_)
                break;
            // The time runs from when the gatherer takes the socket and covers the whole request,
            // so sending byte by byte gains a client no time; only takeHead() adds to it.
            for (const auto socket : std::exchange(accepted_, {}))
                arriving.push_back({socket, Steady::now() + request_time, {}});
            for (auto& departure : std::exchange(answered_, {}))
                leaving.push_back(std::move(departure));
        }
        // Entry 0 is the pipe; arrivals and then departures follow, and the two sortOut() calls
        // below rely on this same order.
        watched.assign(1, {wake_pipe_[0], POLLIN, 0});
        auto soonest = Steady::now() + std::chrono::minutes(1);
        for (const auto& arrival : arriving) {
            watched.push_back({arrival.socket, POLLIN, 0});
            soonest = std::min(soonest, arrival.deadline);
        }
        for (const auto& departure : leaving) {
            watched.push_back({departure.socket, POLLOUT, 0});
            soonest = std::min(soonest, departure.deadline);
        }
        ::poll(watched.data(), watched.size(), millisecondsUntil(soonest));
        // Emptied before the queues are taken again at the loop's top, so a wake() from now on
        // still ends the next poll().
        for (char drained[64]; ::read(wake_pipe_[0], drained, sizeof drained) > 0;) {
        }

        const auto now = Steady::now();
        auto ready = [&, index = std::size_t{1}]() mutable { return watched[index++].revents != 0; };
        // Keeps the connections that are neither done with nor out of time.
        const auto sortOut = [&](auto& connections, const auto& handle) {
            std::remove_cvref_t<decltype(connections)> still;
            for (auto& connection : connections) {
                // ready() must run once for each connection, as it steps the index; hence it
                // stands first. When handle() returns false, the socket has been released or
                // handed on and may not be touched here.
                if (ready() && !handle(connection))
                    continue;
                if (connection.deadline <= now)
                    release(connection.socket);
                else
                    still.push_back(std::move(connection));
            }
            connections = std::move(still);
        };
        sortOut(arriving, [this](Arrival& arrival) { return receive(arrival); });
        sortOut(leaving, [this](Departure& departure) { return transmit(departure); });
    }
    // Sockets that a worker holds are not among these; serve() releases them when it finds
    // stopping_ set.
    std::vector<socket_t> left;
    {
        const std::scoped_lock lock(mutex_);
        left = std::exchange(accepted_, {});
        for (const auto& departure : std::exchange(answered_, {}))
            left.push_back(departure.socket);
    }
    for (const auto& arrival : arriving)
        left.push_back(arrival.socket);
    for (const auto& departure : leaving)
        left.push_back(departure.socket);
    for (const auto socket : left)
        release(socket);
}

bool HttpListener::receive(Arrival& arrival)
{
    char bytes[64 << 10];
    // One read of at most 64 KiB for each round of poll(), so a fast sender cannot hold up the
    // other connections.
    const auto count = ::recv(arrival.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count <= 0) {
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            release(arrival.socket);
            return false;
        }
        return true;
    }
    arrival.bytes.append(bytes, static_cast<std::size_t>(count));
    if (arrival.head_length == 0) {
        const auto end = arrival.bytes.find(head_end);
        if (end == std::string::npos) {
            if (arrival.bytes.size() <= longest_head)
                return true;
            release(arrival.socket);
            return false;
        }
        takeHead(arrival, end);
    }
    // Of a body too long to take, the worker gets enough to refuse it. It is still read to its end, since closing a
    // connection with bytes unread would reset it and lose the refusal.
    if (const auto kept = arrival.head_length + payload_max_length_ + 1;
        arrival.length && arrival.bytes.size() > kept) {
        // With a limit of 100, a head of 50 and a body of 500, kept is 151 and length 550. Once
        // all has come, 399 bytes are dropped, and 151 + 399 reaches 550 below.
        arrival.dropped += arrival.bytes.size() - kept;
        arrival.bytes.resize(kept);
    }
    // A body in chunks that grows too long is handed on as it is, for the worker to refuse.
    const auto body = std::string_view(arrival.bytes).substr(arrival.head_length);
    const bool whole = arrival.length ? arrival.bytes.size() + arrival.dropped >= *arrival.length
                                      : chunkedLength(body) || body.size() > payload_max_length_ + longest_head;
    if (!whole)
        return true;
    {
        const std::scoped_lock lock(mutex_);
        // From here a worker owns the socket; the false below tells gather() to forget it.
        whole_.push_back(std::move(arrival));
    }
    work_waiting_.notify_one();
    return false;
}

void HttpListener::takeHead(Arrival& arrival, std::size_t head_end_at)
{
    const auto expect = headerLineOf(std::string_view(arrival.bytes).substr(0, head_end_at + 2), "Expect");
    // Settled before the erase, which invalidates the view in expect->value.
    const bool waits = expect && sameButForCase(expect->value, "100-continue");
    if (waits) {
        // The worker reads only what has come, so the leave to send the body is given here, and only here.
        arrival.bytes.erase(expect->start, expect->end + 2 - expect->start);
        // The blank line moves back with the erased text: "Expect: 100-continue" and its break
        // take 22 bytes.
        head_end_at -= expect->end + 2 - expect->start;
    }
    arrival.head_length = head_end_at + head_end.size();
    const auto head = std::string_view(arrival.bytes).substr(0, head_end_at + 2);
    // With a Transfer-Encoding no length is known in advance: arrival.length stays empty, and
    // receive() asks chunkedLength() instead.
    if (!headerLineOf(head, "Transfer-Encoding")) {
        const auto announced = headerLineOf(head, "Content-Length");
        const auto text = announced ? announced->value : "0";
        std::size_t body = 0;
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), body);
        if (error != std::errc())
            body = 0;
        // The cap keeps a huge Content-Length from wrapping the sum round to a small one.
        arrival.length = arrival.head_length + std::min(body, std::numeric_limits<std::size_t>::max() / 2);
        // A body too long to take earns no more time.
        if (body <= payload_max_length_)
            arrival.deadline += std::chrono::seconds(
                (*arrival.length - std::min(*arrival.length, arrival.bytes.size())) / body_per_second);
    }
    if (waits && (!arrival.length || arrival.bytes.size() < *arrival.length)) {
        // A client that cannot take these few bytes now sends its body after a while anyway.
        constexpr std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
        [[maybe_unused]] const auto sent =
            ::send(arrival.socket, go_on.data(), go_on.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
}

bool HttpListener::transmit(Departure& departure)
{
    while (departure.next < departure.pieces.size()) {
        auto& piece = departure.pieces[departure.next];
        const auto rest = piece.bytes.substr(departure.sent);
        const auto count = ::send(departure.socket, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                return true;
            break;
        }
        // Each sent portion renews the time, so a slow client is kept as long as it takes
        // something; only a stalled one runs out.
        departure.deadline = Steady::now() + writeTime();
        departure.sent += static_cast<std::size_t>(count);
        if (departure.sent == piece.bytes.size()) {
            piece.owner.reset();
            ++departure.next;
            departure.sent = 0;
        }
    }
    release(departure.socket);
    return false;
}

void HttpListener::serve(Arrival arrival)
{
    GatheredStream stream(arrival.socket, std::move(arrival.bytes),
                          [this](std::string_view bytes) { return ownerOf(bytes); });
    bool closed = false;
    // The `true` asks to close after this request, so a connection carries one. mutex_ may not be
    // held here: ownerOf(), called from the stream's write(), takes it.
    process_request(stream, true, closed, nullptr);
    bool taken = false;
    {
        const std::scoped_lock lock(mutex_);
        if ((taken = !stopping_))
            answered_.push_back({arrival.socket, Steady::now() + writeTime(), stream.reply()});
    }
    if (taken)
        wake();
    else
        release(arrival.socket);
}

void HttpListener::share(httplib::Response& response, std::shared_ptr<const std::string> bytes, const std::string& type)
{
    if (bytes->empty()) {
        response.set_content("", type);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        // shared_ holds weak pointers, so it keeps no bytes alive; entries whose string is gone
        // are dropped here.
        std::erase_if(shared_, [](const auto& kept) { return kept.expired(); });
        if (std::ranges::none_of(shared_, [&](const auto& kept) { return kept.lock() == bytes; }))
            shared_.push_back(bytes);
    }
    // Taken before the call, as `bytes` is moved in one of its arguments.
    const auto size = bytes->size();
    response.set_content_provider(
        size, type, [bytes = std::move(bytes)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(bytes->data() + offset, length);
        });
}

std::shared_ptr<const std::string> HttpListener::ownerOf(std::string_view bytes)
{
    // Plain <= is unspecified between pointers into different strings; std::less_equal orders them
    // all. A match needs both ends inside one string, so a part of it, as for a range request,
    // matches as well.
    const std::less_equal<const char*> not_after;
    const std::scoped_lock lock(mutex_);
    for (const auto& kept : shared_) {
        auto owner = kept.lock();
        if (owner && not_after(owner->data(), bytes.data()) &&
            not_after(bytes.data() + bytes.size(), owner->data() + owner->size()))
            return owner;
    }
    return nullptr;
}

std::chrono::microseconds HttpListener::writeTime() const
{
    return std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
}

void HttpListener::release(socket_t socket)
{
    // Forgotten and closed under one lock; otherwise cutConnections() could shut down a new
    // connection that was given the same descriptor number.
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
        // Only shut down, not closed: this ends waits on the socket, while the descriptor stays
        // valid for the thread that holds it and closes it in release().
        for (const auto socket : connections_)
            ::shutdown(socket, SHUT_RDWR);
    }
    work_waiting_.notify_all();
    wake();
}

void HttpListener::wake()
{
    const char byte = 0;
    // The pipe does not block. When it is full the write fails, which does no harm, since the
    // unread bytes already wake the gatherer.
    [[maybe_unused]] const auto written = ::write(wake_pipe_[1], &byte, 1);
}

} // namespace zizovu::server
