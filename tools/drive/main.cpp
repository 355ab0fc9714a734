/*
 * Reads commands from standard input line by line, has one harness carry them out in order, and
 * writes one answer for each to standard output until the input ends.
 */
#include "engine/Allocator.h"
#include "tools/drive/Commands.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace zizovu;

    settleAllocator();
    // The log is echoed to standard error, which leaves standard output to the answers.
    HarnessOptions options{.echo_log = true};
    CLI::App command("Plays the game by JSON commands on standard input; see docs/tools.md.", "drive");
    addFlags(command, options.app);
    command.add_option("--seed", options.app.seed, "Seeds the game and its own server");
    command.add_option("--time", options.time, "The device clock at the start, in seconds since 1970");
    command.add_option("--channel", options.app.channel, "In place of the build's distribution channel");
    command.add_option("--device", options.app.device, "In place of the device id in the home folder");
    if (const auto exit_code = parseFlags(command, argc, argv))
        return *exit_code;
    // Has to follow the parsing: without --seed, the seed comes from the time that --time may have
    // set.
    options.app.seed = options.app.seed.value_or(seedFromTime(options.time));

    try {
        Harness harness(options);
        // Each answer is flushed at once, so a program on the other end can wait for it before
        // sending its next command.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << answerCommand(harness, line) << std::endl;
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return 1;
    }
}
