// Preloaded into a program (LD_PRELOAD), this makes its disk all but full: while the file that ZIZOVU_FULL_DISK names
// exists, a write of more than ZIZOVU_FULL_DISK_SPARE bytes (0 when unset) to an ordinary file in that file's folder,
// or in a folder below it, fails with ENOSPC. Removing the file gives the space back.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Write = ssize_t(int, const void*, size_t);

bool isFull(int descriptor, size_t size)
{
    const char* flag = std::getenv("ZIZOVU_FULL_DISK");
    const char* spare = std::getenv("ZIZOVU_FULL_DISK_SPARE");
    struct stat file {};
    if (!flag || (spare && size <= std::strtoull(spare, nullptr, 10)) || ::access(flag, F_OK) != 0 ||
        ::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const auto length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    const std::string folder(flag, std::strrchr(flag, '/') ? std::strrchr(flag, '/') + 1 : flag);
    return std::string(path, static_cast<size_t>(length)).starts_with(folder);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t size)
{
    static Write* const following = reinterpret_cast<Write*>(dlsym(RTLD_NEXT, "write"));
    if (isFull(descriptor, size)) {
        errno = ENOSPC;
        return -1;
    }
    return following(descriptor, bytes, size);
}
