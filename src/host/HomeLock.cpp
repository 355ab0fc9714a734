#include "host/HomeLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zizovu {

HomeLock::HomeLock(const Path& home)
{
    // A lock of flock belongs to the open file, not to the process, so a second game in this process is refused too.
    file_ = ::open((home / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0)
        throw std::runtime_error(
            fmt::format("cannot lock the home folder {}: {}", home.string(), std::strerror(errno)));
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(file_);
        throw std::runtime_error(
            error == EWOULDBLOCK
                ? fmt::format("another game is using the home folder {}", home.string())
                : fmt::format("cannot lock the home folder {}: {}", home.string(), std::strerror(error)));
    }
}

HomeLock::~HomeLock()
{
    ::close(file_);
}

} // namespace zizovu
