/*
 * Maps the game's HTTP paths to calls on a Service and runs them on an HttpListener. The
 * constructor makes both, adds the routes, and only then starts to listen, since routes cannot be
 * added later. The handlers hold references to the service and the listener, so both must live as
 * long as requests are being served.
 */
#include "server/Server.h"

#include "core/BuildSettings.h"
#include "server/HttpListener.h"
#include "server/Service.h"

#include <fmt/format.h>

namespace zizovu::server {
namespace {

/// Room for a photo in Base64.
constexpr std::size_t largest_body = 2 << 20;

constexpr int not_found = 404;

// Only a missing value becomes a 404; an empty string is still sent as an ordinary reply.
void send(httplib::Response& response, const std::optional<std::string>& bytes)
{
    if (bytes)
        response.set_content(*bytes, "application/octet-stream");
    else
        response.status = not_found;
}

/// Empty when the body is too large or breaks off. Counting here also bounds chunked and compressed bodies.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& read)
{
    std::string body;
    // Returning false stops the read. A body of exactly 2097152 bytes passes; the piece that goes
    // beyond is appended before the test, but then the whole body is dropped.
    const bool whole = !request.is_multipart_form_data() && read([&](const char* bytes, std::size_t size) {
        body.append(bytes, size);
        return body.size() <= largest_body;
    });
    return whole ? body : "";
}

/// The game doubles the slash between the server's address and a path, so every route takes any number of them.
void addRoutes(HttpListener& http, Service& service)
{
    using httplib::ContentReader;
    using httplib::Response;
    using HttpRequest = httplib::Request;

    http.set_payload_max_length(largest_body);
    http.Post("/+crypto_key",
              [&](const HttpRequest&, Response& response, const ContentReader&) { send(response, service.key()); });
    http.Post(fmt::format("/*{}", build_settings::script_path),
              [&](const HttpRequest& request, Response& response, const ContentReader& read) {
                  constexpr int ok = 200;
                  const auto address = fmt::format("http://{}/", request.get_header_value("Host"));
                  send(response, service.answer(readBody(request, read), address));
                  // A read that failed may have left an error status behind. The service has
                  // composed a reply even so, and the client gets it as a normal one.
                  response.status = ok;
              });
    http.Get("/+version", [&](const HttpRequest& request, Response& response) {
        send(response, service.versionFile(request.get_param_value("ch_id")));
    });
    // A null package covers both no update on offer and a file that could not be read; the client
    // sees 404 for either.
    http.Get(fmt::format("/+{}", Update::package_name), [&](const HttpRequest&, Response& response) {
        if (const auto package = service.package())
            http.share(response, package, "application/octet-stream");
        else
            response.status = not_found;
    });
    // The pattern admits no slash and no dot but the one before "icon". The captured name keeps
    // its ending, so "/head_7.icon" asks for "head_7.icon".
    http.Get(R"(/+(\w{1,48}\.icon))", [&](const HttpRequest& request, Response& response) {
        send(response, service.picture(request.matches[1]));
    });
}

} // namespace

Server::Server(const Options& options, const Clock& clock, const Log& log)
    : service_(std::make_unique<Service>(options.data, options.seed, clock, log)),
      listener_(std::make_unique<HttpListener>())
{
    addRoutes(*listener_, *service_);
    listener_->start(options.bind, options.port);
    const bool ipv6 = options.bind.find(':') != std::string::npos;
    address_ = fmt::format("http://{}:{}/", ipv6 ? "[" + options.bind + "]" : options.bind, port());
}

// Members go in reverse order of declaration, so the listener is destroyed before the service that
// its handlers use. It is defined here because the header only declares both types, and unique_ptr
// needs them complete to delete them.
Server::~Server() = default;

int Server::port() const
{
    return listener_->port();
}

} // namespace zizovu::server
