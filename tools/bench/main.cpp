#include "bench/Bench.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    const auto groups = zizovu::bench::Group::all();
    std::vector<std::string> names;
    for (const auto& group : groups)
        names.emplace_back(group.name);

    CLI::App app("Measures the game's speed and memory. Only a release build gives figures worth quoting.");
    auto chosen = names;
    app.add_option("groups", chosen, "What to measure; everything by default")->check(CLI::IsMember(names));
    CLI11_PARSE(app, argc, argv);

    try {
        for (const auto& group : groups) {
            if (std::ranges::find(chosen, group.name) != chosen.end()) {
                fmt::print("{}\n", group.name);
                group.measure();
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
