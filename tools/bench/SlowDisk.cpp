#include "bench/WatchedGame.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace zizovu::bench {
namespace {

/// How long each flush takes; the bench's own, so that the other groups see the disk as it is.
std::atomic<int> flush_milliseconds = 0;

int slowly(long call, int descriptor)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(flush_milliseconds.load()));
    return static_cast<int>(::syscall(call, descriptor));
}

/// Every save of the record, the orders and the settings, with a disk on which each flush takes a fifth of a second.
void measureSlowDisk()
{
    constexpr int levels = 10;
    constexpr int slow_flush = 200;
    flush_milliseconds = slow_flush;
    WatchedGame game;
    Traveller traveller(game);
    traveller.arrive();
    for (int level_id = 1; level_id <= levels; ++level_id) {
        traveller.winLevel(level_id);
        traveller.leaveBy("nextBtn");
    }
    report("flush time", slow_flush, "ms");
    game.reportSteps();
}

const Group slow_disk("slow-disk", measureSlowDisk);

} // namespace
} // namespace zizovu::bench

// The program's own definitions stand before the C library's, for every caller in the process.
extern "C" int fsync(int descriptor)
{
    return zizovu::bench::slowly(SYS_fsync, descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    return zizovu::bench::slowly(SYS_fdatasync, descriptor);
}
