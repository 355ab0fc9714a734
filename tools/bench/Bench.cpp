/*
 * Keeps the list of measurement groups and gives them their tools: a child process to run in,
 * clocks, memory readings and a printed line for each result. Groups add themselves while static
 * objects are being constructed, and all() hands out a sorted copy.
 */
#include "bench/Bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace zizovu::bench {
namespace {

std::vector<Group>& registry()
{
    // Built on first use, because groups in other files may be constructed before this file's own
    // statics.
    static std::vector<Group> groups;
    return groups;
}

} // namespace

Group::Group(std::string_view name, void (*measure)(), Allocator allocator)
    : name(name), measure(measure), allocator(allocator)
{
    registry().push_back(*this);
}

std::vector<Group> Group::all()
{
    auto groups = registry();
    // Construction order across files is not fixed, so sorting makes the order repeatable.
    std::ranges::sort(groups, {}, &Group::name);
    return groups;
}

bool apart(const std::function<void()>& work)
{
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    if (fork() == 0) {
        try {
            work();
            std::exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
            std::exit(1);
        }
    }
    int status = 0;
    wait(&status);
    // Zero means a normal exit with code 0, so a child killed by a signal also gives false.
    return status == 0;
}

double timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double processorTimeOf(const std::function<void()>& work)
{
    const auto now = [] {
        // Counts this thread alone: work handed to other threads is missing from the result.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return std::chrono::duration<double, std::milli>(now() - start).count();
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    // With an even count this is the upper of the middle two: the sixth of ten. An empty list
    // throws std::out_of_range.
    return values.at(values.size() / 2);
}

double typicalTimeOf(int rounds, const std::function<void()>& work)
{
    std::vector<double> times(rounds);
    std::ranges::generate(times, [&] { return timeOf(work); });
    return median(std::move(times));
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMegabytes()
{
    double all_pages = 0;
    double resident_pages = 0;
    // The first two fields count pages, so 25,600 resident pages of 4,096 bytes make 100 MB.
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void report(std::string_view what, double value, std::string_view unit)
{
    fmt::print("  {:<56}{:>10.4g} {}\n", what, value, unit);
    std::fflush(stdout);
}

} // namespace zizovu::bench
