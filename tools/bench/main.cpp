#include "bench/Bench.h"
#include "engine/Allocator.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

/// In a process of its own, so that it inherits neither the memory nor the warm caches of another group, with the
/// allocator set as in the program that it measures. Only the forking thread lives on in the new process, so no other
/// has asked for memory yet.
bool measureApart(const zizovu::bench::Group& group)
{
    return zizovu::bench::apart([&] {
        if (group.allocator == zizovu::bench::Allocator::game)
            zizovu::settleAllocator();
        fmt::print("{}\n", group.name);
        group.measure();
    });
}

} // namespace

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

    for (const auto& group : groups)
        if (std::ranges::find(chosen, group.name) != chosen.end() && !measureApart(group))
            return 1;
}
