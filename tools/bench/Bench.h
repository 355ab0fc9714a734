#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace zizovu::bench {

/// Whose setting of the C library's allocator a group's process takes: the game's and its tools', or the server's,
/// which leaves the library's own.
enum class Allocator { game, server };

/// A named set of measurements. Defining one as a constant, in any file of this folder, adds it to the program.
class Group {
public:
    Group(std::string_view name, void (*measure)(), Allocator allocator = Allocator::game);

    /// By name.
    static std::vector<Group> all();

    std::string_view name;
    void (*measure)();
    Allocator allocator;
};

/// Runs the work in a child process, which starts with none of this one's memory beyond what the fork shares. False
/// when it throws, which is told on the standard error.
bool apart(const std::function<void()>& work);

/// How long the work takes, in milliseconds.
double timeOf(const std::function<void()>& work);
/// How much of the processor the work takes on this thread, in milliseconds.
double processorTimeOf(const std::function<void()>& work);
double median(std::vector<double> values);
/// The median of `rounds` runs.
double typicalTimeOf(int rounds, const std::function<void()>& work);
/// The most memory that this process has held so far.
double peakMegabytes();
double residentMegabytes();

void report(std::string_view what, double value, std::string_view unit = "");

} // namespace zizovu::bench
