// Preloaded into a program (LD_PRELOAD), this makes each of its flushes to disk take as long as ZIZOVU_SYNC_SECONDS
// says, 0.4 s when it is unset: a slow disk, on which a program can be killed between two writes.

#include <dlfcn.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

void waitForTheDisk()
{
    const char* text = std::getenv("ZIZOVU_SYNC_SECONDS");
    const double seconds = text ? std::atof(text) : 0.4;
    if (!(seconds > 0))
        return;
    double whole = 0;
    const double part = std::modf(seconds, &whole);
    timespec left{static_cast<time_t>(whole), static_cast<long>(part * 1e9)};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

using Flush = int(int);

Flush* following(const char* name)
{
    return reinterpret_cast<Flush*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    static Flush* const flush = following("fsync");
    waitForTheDisk();
    return flush(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static Flush* const flush = following("fdatasync");
    waitForTheDisk();
    return flush(descriptor);
}
