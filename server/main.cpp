/*
 * Reads the command line, then either serves until a signal comes or carries out one of the
 * keeper's commands through an Operator and ends. Both work on the folder given by --data. Errors
 * travel as exceptions to main, which prints them to stderr and returns a failure code.
 */
#include "core/BuildSettings.h"
#include "core/Calendar.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Text.h"
#include "server/Operator.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <csignal>

namespace zizovu::server {
namespace {

void serveUntilSignalled(const Options& options, const Clock& clock)
{
    // Blocked before the server's threads start, so that only sigwait receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask. A signal that comes while the server is still starting stays
    // pending, and sigwait takes it at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Declared before the server, so that it is destroyed after it: the server's threads use the
    // log until they stop.
    const Log log;
    const Server server(options, clock, log);
    fmt::print("listening on {}\n", server.address());
    // Output to a pipe or file is buffered, so without this a program that started the server
    // could not read the address while it runs, which matters most when port 0 was asked for.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys the server, which ends its threads in order; the signals'
    // default action would kill the process without that.
    sigwait(&signals, &received);
}

/// Players' texts are quoted, so that no control character of theirs reaches the terminal.
void printChat(const std::vector<ChatLine>& lines)
{
    for (const auto& line : lines)
        fmt::print("{:%F %T}  {} {} {} {}\n", localDate(line.time), line.from_player ? "from" : "  to", line.user_id,
                   json::dump(line.user_name), json::dump(line.text));
}

/// Players see their id with leading zeros, which the option parser would take for octal.
std::int64_t playerId(const std::string& text)
{
    // "0042" is player 42, where octal would make it 34. Whether such a player exists is left to
    // the Operator.
    if (const auto id = toInteger(text))
        return *id;
    throw std::invalid_argument(fmt::format("\"{}\" is not a player's id", text));
}

int run(int argc, char** argv)
{
    // These defaults must be set before the options are added, since capture_default_str copies
    // the value of that moment into the help text.
    Options options{.data = "zizovu-data", .port = build_settings::server_port};
    std::string player;
    std::string text;
    std::string items;

    CLI::App app("The game's server. Without a subcommand it serves until it is interrupted.", "zizovu-server");
    // Subcommands inherit fallthrough when they are added, so it is set first. It lets --data
    // stand after the subcommand too, as in "mail --data folder 7 hello".
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--data", options.data, "The folder of the database and config.json")->capture_default_str();
    app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--bind", options.bind, "Whoever can reach this address can act as any player")
        ->capture_default_str();
    auto* mail = app.add_subcommand("mail", "Send a player a mail");
    auto* chat = app.add_subcommand("chat", "Print the service chat of one player, or of all");
    auto* answer = app.add_subcommand("answer", "Answer a player in the service chat");
    // The commands can share these variables because at most one of them runs. For chat the player
    // may be left out, and the empty string then means everyone.
    for (auto* command : {mail, chat, answer})
        command->add_option("player", player, "The player's id")->required(command != chat);
    for (auto* command : {mail, answer})
        command->add_option("text", text, "What to say")->required();
    mail->add_option("--items", items, "An award string, such as \"1_2_50;2_3_1\"");
    // On --help or a bad argument this macro returns from run with CLI11's exit code, so what
    // follows sees only arguments that parsed.
    CLI11_PARSE(app, argc, argv);

    const SystemClock clock;
    if (*mail)
        Operator(options.data, clock).sendMail(playerId(player), text, items);
    else if (*answer)
        Operator(options.data, clock).answerChat(playerId(player), text);
    else if (*chat)
        printChat(
            Operator(options.data, clock).readChat(player.empty() ? std::nullopt : std::optional(playerId(player))));
    else
        serveUntilSignalled(options, clock);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zizovu::server

int main(int argc, char** argv)
{
    try {
        return zizovu::server::run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zizovu-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
