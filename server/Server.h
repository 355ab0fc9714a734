#pragma once

#include "core/Clock.h"
#include "core/Files.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zizovu {
class Log;
}

namespace zizovu::server {

class HttpListener;
class Service;

struct Options {
    Path data; ///< The folder of the database and of config.json; made when absent.
    std::string bind = "127.0.0.1";
    int port = 0; ///< 0 takes any free one.
    /// Makes every draw repeat, the red packets' ids included: for tests only.
    std::optional<std::uint64_t> seed;
};

/// The game's server. It answers on threads of its own from its construction to its destruction.
class Server {
public:
    /// Throws when the folder or the port cannot be had. The clock and the log are used from the server's threads.
    Server(const Options& options, const Clock& clock, const Log& log);
    ~Server();

    int port() const;
    /// Such as "http://127.0.0.1:4080/".
    const std::string& address() const { return address_; }

private:
    std::unique_ptr<Service> service_;
    std::unique_ptr<HttpListener> listener_;
    std::string address_;
};

} // namespace zizovu::server
